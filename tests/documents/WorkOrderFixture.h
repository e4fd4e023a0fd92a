/*
 * Sets up a program with a chosen customer's account, name, address and telephone in the shared
 * variables, then opens the work-order window for that customer. putCatalogue writes the
 * inventoried-item, custom-item and service files. It must run before open, because open loads the
 * catalogue from those files before showing the form. open hands the selected name to the form the
 * way the customer window would, shows the form and settles. The two texts helpers read back list
 * and combo entries in display order.
 */
#pragma once

#include "documents/frmWorkOrder.h"
#include "foundation/ItemFiles.h"
#include "setup/SetupCatalogueFiles.h"
#include "support/ProgramFixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>

// The work-order window for the customer "A100" chosen in the customer window,
// with the item and service files the test put in the program folder.
class WorkOrderFixture : public ProgramFixture
{
protected:
    void SetUp() override
    {
        ProgramFixture::SetUp();
        DarivadiradVariables& vars = program().vars();
        vars.gSelAcctNo = QStringLiteral("A100");
        vars.gSelName = QStringLiteral("Harbour Bakery");
        vars.gSelStreet = QStringLiteral("12 Quay Street");
        vars.gSelApt = QStringLiteral("Unit 4");
        vars.gSelCity = QStringLiteral("Portsmouth");
        vars.gSelState = QStringLiteral("NH");
        vars.gSelZip = QStringLiteral("03801");
        vars.gSelTel = QStringLiteral("603-555-0101");
        // The forms' control-box handler is replaced with one that does nothing, so whatever that
        // handler would run stays out of every test built on this fixture.
        program().forms().setControlBoxHandler([] {});
    }

    // Three inventoried items, two custom items and three services.
    void putCatalogue()
    {
        using namespace SetupCatalogueFiles;
        put(QStringLiteral("/VNInventoriedItems.txt"), itemRecord("Filter", 10000, 45000) +
                                                           itemRecord("Belt", 20000, 125000) +
                                                           itemRecord("Valve", 30000, 990000));
        put(QStringLiteral("/CustomItems.txt"),
            customItemRecord("Gasket kit", 72500) + customItemRecord("Thermostat", 1500000));
        put(QStringLiteral("/Services.txt"), serviceRecord("Inspection", "$40.00") +
                                                 serviceRecord("Cleaning", "$65.00") +
                                                 serviceRecord("Repair", "$90.00"));
    }

    frmWorkOrder& open()
    {
        // The catalogue is read at this point, so files a test writes before open fill the form's
        // lists, while files written after open are not picked up by this call.
        DarivadiradUniqueRoutines::LoadItemCatalogue(program());
        frmWorkOrder& form = program().form<frmWorkOrder>();
        // As the customer window hands its customer over.
        form.setAcctName(program().vars().gSelName);
        form.Show();
        // Settles before returning, so the test works with the form after its showing has been
        // processed.
        settle();
        return form;
    }

    // Reads rows 0 to count-1 in order, so an empty list gives an empty QStringList.
    static QStringList texts(const QListWidget* list)
    {
        QStringList result;
        for (int i = 0; i < list->count(); ++i)
            result << list->item(i)->text();
        return result;
    }

    static QStringList texts(const QComboBox* box)
    {
        QStringList result;
        for (int i = 0; i < box->count(); ++i)
            result << box->itemText(i);
        return result;
    }
};
