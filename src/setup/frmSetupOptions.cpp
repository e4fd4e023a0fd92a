// The setup's Operations sub-tabs (work days, phone connection, printing,
// slip numbers) and its LOGO tab. Choices go straight into the
// configuration and the shared variables, where the rest of the program
// reads them; the logo's Store and Clear write their files at once, the
// rest is written by the save-all.

#include "setup/frmSetup.h"

#include "documents/PrintJob.h"

#include "foundation/Cp1252.h"

#include "foundation/GenericForm.h"
#include "foundation/PrintSettingsFiles.h"
#include "foundation/PrinterRoutines.h"
#include "foundation/Program.h"
#include "foundation/SlipNumbering.h"
#include "platform/ControlLabel.h"
#include "platform/PainterPrinter.h"
#include "platform/TabControl.h"
#include "platform/TextBox.h"
#include "platform/Twips.h"
#include "platform/UpDown.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

using namespace DarivadiradUniqueRoutines;

namespace {

// Every picture format this platform loads; the file's content decides in
// the end, so a renamed file is still refused when it is no picture.
const QString kPictureFilter = QStringLiteral(
    "Pictures|*.bmp;*.BMP;*.ico;*.ICO;*.cur;*.CUR;*.jpg;*.JPG;*.jpeg;*.JPEG;*.gif;*.GIF;"
    "*.png;*.PNG|All|*.*");

// The logo spinners' step, in twips.
constexpr int kLogoStep = 50;
// The box the chosen logo is stretched into.
constexpr int kLogoBox = 1440;

// Paints a read-only box in a stored colour. The stored value goes to toQColor unchanged, and
// name() gives its "#rrggbb" form, which serves both the style sheet and the screen-reader
// description.
void showSwatch(QLineEdit* swatch, quint32 bgr)
{
    const QString colour = PainterPrinter::toQColor(bgr).name();
    // The rule names QLineEdit, so the colour applies to this box itself and to nothing else.
    swatch->setStyleSheet(QStringLiteral("QLineEdit { background-color: %1; }").arg(colour));
    // A swatch shows no text: the colour is told to a screen reader.
    swatch->setAccessibleDescription(colour);
}

} // namespace

// ---------------------------------------------------------------------------
// The Operations tab and its sub-tabs

void frmSetup::nameArrows(UpDown* spinner, const QString& up, const QString& down)
{
    // The same words go into the tooltip and the accessible name, so hovering and a screen reader
    // both say what each arrow does.
    spinner->upButton()->setToolTip(up);
    spinner->upButton()->setAccessibleName(up);
    spinner->downButton()->setToolTip(down);
    spinner->downButton()->setAccessibleName(down);
}

// The sub-tabs are added in a fixed order, so Work Days, Phone Connection, Printing and Scheduling
// hold indexes 0 to 3 of tabSub.
QWidget* frmSetup::buildOperationsTab()
{
    auto* page = new QWidget;
    tabSub = new TabControl(page);
    tabSub->addTab(buildWorkDaysPage(), QStringLiteral("Work Days"));
    tabSub->addTab(buildPhonePage(), QStringLiteral("Phone Connection"));
    tabSub->addTab(buildPrintingPage(), QStringLiteral("Printing"));
    tabSub->addTab(buildSchedulingPage(), QStringLiteral("Scheduling"));

    // The advance arrow is only created, styled and placed here; its click is not connected in
    // this method.
    Image1[5] = new QToolButton(page);
    Image1[5]->setIcon(style()->standardIcon(QStyle::SP_ArrowRight));
    Image1[5]->setIconSize(QSize(24, 24));
    Image1[5]->setToolTip(QStringLiteral("Advance to the next sub-tab"));
    Image1[5]->setAccessibleName(Image1[5]->toolTip());
    Image1[5]->setAutoRaise(true);
    auto* advance = new QHBoxLayout;
    advance->addStretch(1);
    advance->addWidget(new QLabel(QStringLiteral("Advance SubTab  --->"), page));
    advance->addWidget(Image1[5]);

    // The tabs take all spare height (stretch 1), so the advance row stays at the bottom of the
    // page.
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(tabSub, 1);
    layout->addLayout(advance);
    return page;
}

QWidget* frmSetup::buildWorkDaysPage()
{
    auto* page = new QWidget;

    fraStartTime = new QGroupBox(QStringLiteral("Start Time"), page);
    // Radio buttons with the same parent exclude each other. Giving the start times and the work
    // weeks separate group boxes keeps a start-time choice from unchecking a work-week choice.
    ck8 = new QRadioButton(QStringLiteral("08:00 am"), fraStartTime);
    ck7 = new QRadioButton(QStringLiteral("07:00 am"), fraStartTime);
    auto* startTime = new QVBoxLayout(fraStartTime);
    startTime->addWidget(ck8);
    startTime->addWidget(ck7);
    startTime->addStretch(1);
    // clicked fires only on a user's action, never on setChecked, so showOptionPages can set these
    // buttons without any handler writing back.
    connect(ck7, &QRadioButton::clicked, this, &frmSetup::ck7_Click);
    connect(ck8, &QRadioButton::clicked, this, &frmSetup::ck8_Click);

    fraWDOptions = new QGroupBox(QStringLiteral("Allow Scheduling These Days"), page);
    optMF = new QRadioButton(QStringLiteral("Monday thru Friday"), fraWDOptions);
    optMS = new QRadioButton(QStringLiteral("Monday thru Saturday"), fraWDOptions);
    optSF = new QRadioButton(QStringLiteral("Sunday thru Friday"), fraWDOptions);
    optSS = new QRadioButton(QStringLiteral("Sunday thru Saturday"), fraWDOptions);
    auto* workWeek = new QVBoxLayout(fraWDOptions);
    for (QRadioButton* option : {optMF, optMS, optSF, optSS})
        workWeek->addWidget(option);
    // Each option writes its own code through setWorkWeek: 5, 61, 62 or 7, in the order the
    // buttons are listed.
    connect(optMF, &QRadioButton::clicked, this, &frmSetup::optMF_Click);
    connect(optMS, &QRadioButton::clicked, this, &frmSetup::optMS_Click);
    connect(optSF, &QRadioButton::clicked, this, &frmSetup::optSF_Click);
    connect(optSS, &QRadioButton::clicked, this, &frmSetup::optSS_Click);

    // The program-assistance switches take effect with the save.
    Frame1 = new QGroupBox(QStringLiteral("Program Assistance"), page);
    ckAlarms = new QCheckBox(QStringLiteral("Sound Alarm on Errors"), Frame1);
    ckPrompts = new QCheckBox(QStringLiteral("Show Prompts and Confirmations"), Frame1);
    auto* assistance = new QVBoxLayout(Frame1);
    assistance->addWidget(ckAlarms);
    assistance->addWidget(ckPrompts);
    connect(ckAlarms, &QCheckBox::clicked, this, &frmSetup::ckAlarms_Click);
    connect(ckPrompts, &QCheckBox::clicked, this, &frmSetup::ckPrompts_Click);

    auto* top = new QHBoxLayout;
    top->addWidget(fraStartTime);
    top->addWidget(fraWDOptions);
    top->addStretch(1);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(Frame1);
    bottom->addStretch(1);
    auto* layout = new QVBoxLayout(page);
    layout->addLayout(top);
    layout->addLayout(bottom);
    layout->addStretch(1);
    return page;
}

QWidget* frmSetup::buildPhonePage()
{
    auto* page = new QWidget;
    ckPhone = new QCheckBox(
        QStringLiteral("A Phone is Daisy-Chained  downstream from the Computer"), page);
    ckCallerID = new QCheckBox(QStringLiteral("Using Caller ID"), page);
    lblCallID = wrappedLabel(QStringLiteral("Modem Supports Caller ID - Check with your Phone Co "
                                            "for support for this feature"),
                             page);
    lblCallID->setStyleSheet(QStringLiteral("color: #000080;"));
    connect(ckPhone, &QCheckBox::clicked, this, &frmSetup::ckPhone_Click);
    connect(ckCallerID, &QCheckBox::clicked, this, &frmSetup::ckCallerID_Click);

    txtModemPort = new TextBox(page);
    // The port box is narrow and right-aligned to suit the short number it takes.
    txtModemPort->setTypingLimit(2);
    txtModemPort->setAlignment(Qt::AlignRight);
    txtModemPort->setFixedWidth(twipsToPixels(this, 600));
    // editingFinished fires on Return or when focus leaves the box, so the port is handled once
    // per edit rather than on every keystroke.
    connect(txtModemPort, &QLineEdit::editingFinished, this, &frmSetup::txtModemPort_LostFocus);
    auto* port = new QHBoxLayout;
    port->addWidget(new QLabel(QStringLiteral("Modem is connected to"), page));
    port->addSpacing(8);
    auto* portCaption = new QLabel(QStringLiteral("COM Port #"), page);
    // Making the box the caption's buddy ties "COM Port #" to the box it names.
    portCaption->setBuddy(txtModemPort);
    port->addWidget(portCaption);
    port->addWidget(txtModemPort);
    port->addStretch(1);

    auto* layout = new QVBoxLayout(page);
    layout->addWidget(ckPhone);
    layout->addWidget(ckCallerID);
    layout->addWidget(lblCallID);
    layout->addSpacing(16);
    layout->addLayout(port);
    layout->addStretch(1);
    return page;
}

QWidget* frmSetup::buildPrintingPage()
{
    auto* page = new QWidget;

    ckColor = new QCheckBox(QStringLiteral("Print"), page);
    // The rich-text label spells the word in five colours after the "Print" checkbox. As the box's
    // buddy, it lets the pair read as one caption.
    auto* colorWord = new QLabel(QStringLiteral("<b><font color='#c00000'>C</font>"
                                                "<font color='#e07000'>o</font>"
                                                "<font color='#008000'>l</font>"
                                                "<font color='#0000c0'>o</font>"
                                                "<font color='#800080'>r</font></b>"),
                                 page);
    colorWord->setBuddy(ckColor);
    connect(ckColor, &QCheckBox::clicked, this, &frmSetup::ckColor_Click);

    txtBorders = new QLineEdit(page);
    txtData = new QLineEdit(page);
    // The swatches only show a colour: they are read-only and take no focus, so the Change buttons
    // are the only way to alter them.
    for (QLineEdit* swatch : {txtBorders, txtData}) {
        swatch->setReadOnly(true);
        swatch->setFocusPolicy(Qt::NoFocus);
        swatch->setFixedWidth(twipsToPixels(this, 600));
    }
    lblFont = new QLabel(page);
    lblFont->setFrameShape(QFrame::StyledPanel);
    lblFont->setMinimumWidth(twipsToPixels(this, 2200));
    // Only indexes 1 to 3 are created. Each lambda captures its own i, so the handler gets 1 for
    // the border colour, 2 for the text colour and 3 for the font.
    for (int i = 1; i <= 3; ++i) {
        cmdChange[i] = new QPushButton(QStringLiteral("Change"), page);
        connect(cmdChange[i], &QPushButton::clicked, this,
                [this, i] { cmdChangePrinting_Click(i); });
    }

    // The box is editable and lists 1 to 5. The validator accepts typed counts up to 255, so
    // larger counts can be entered without being listed.
    cboCopies = new QComboBox(page);
    cboCopies->setEditable(true);
    for (int i = 1; i <= 5; ++i)
        cboCopies->addItem(QString::number(i));
    cboCopies->setValidator(new QIntValidator(0, 255, cboCopies));
    cboCopies->setFixedWidth(twipsToPixels(this, 900));
    // The user's choice only: showing the stored count changes nothing.
    connect(cboCopies, &QComboBox::textActivated, this, &frmSetup::cboCopies_Change);
    // textEdited fires on each keystroke. Typing "12" therefore stores "1" and then "12", and each
    // step updates the shared count.
    connect(cboCopies->lineEdit(), &QLineEdit::textEdited, this, &frmSetup::cboCopies_Change);

    auto* colours = new QGroupBox(QStringLiteral("Colors and Font"), page);
    auto* grid = new QGridLayout(colours);
    auto* colorRow = new QHBoxLayout;
    colorRow->setSpacing(0);
    colorRow->addWidget(ckColor);
    colorRow->addWidget(colorWord);
    colorRow->addStretch(1);
    // The colour checkbox row spans all three columns, above the swatch / caption / button rows.
    grid->addLayout(colorRow, 0, 0, 1, 3);
    grid->addWidget(txtBorders, 1, 0);
    grid->addWidget(controlLabel(QStringLiteral("Border / Frame Color"), txtBorders, colours), 1,
                    1);
    grid->addWidget(cmdChange[1], 1, 2);
    grid->addWidget(txtData, 2, 0);
    grid->addWidget(controlLabel(QStringLiteral("Text Color"), txtData, colours), 2, 1);
    grid->addWidget(cmdChange[2], 2, 2);
    // The font's box reads out the font's name; its caption tells what it is.
    grid->addWidget(new QLabel(QStringLiteral("Printer Font"), colours), 3, 0);
    lblFont->setAccessibleDescription(QStringLiteral("Printer Font"));
    grid->addWidget(lblFont, 3, 1);
    grid->addWidget(cmdChange[3], 3, 2);
    // Three buttons read "Change": each says to the desktop what it changes.
    cmdChange[1]->setAccessibleName(QStringLiteral("Change Border / Frame Color"));
    cmdChange[2]->setAccessibleName(QStringLiteral("Change Text Color"));
    cmdChange[3]->setAccessibleName(QStringLiteral("Change Printer Font"));
    grid->addWidget(controlLabel(QStringLiteral("Print Copies"), cboCopies, colours), 4, 0);
    grid->addWidget(cboCopies, 4, 1, Qt::AlignLeft);
    // Only the caption column stretches, so the swatches and Change buttons keep their fixed
    // widths.
    grid->setColumnStretch(1, 1);

    auto* styles = new QGroupBox(QStringLiteral("Invoice Style"), page);
    const QString captions[3] = {
        QStringLiteral("Office Style Invoices (no items)"),
        QStringLiteral("Repair Invoice (items w/prices)"),
        QStringLiteral("Service Order/Invoice (services and items w/prices)"),
    };
    auto* stylesLayout = new QVBoxLayout(styles);
    for (int i = 0; i < 3; ++i) {
        // The three invoice styles share the styles box as parent, so exactly one can be checked.
        // Each passes its index, 0 to 2, to optServiceInvoice_Click.
        optServiceInvoice[i] = new QRadioButton(captions[i], styles);
        stylesLayout->addWidget(optServiceInvoice[i]);
        connect(optServiceInvoice[i], &QRadioButton::clicked, this,
                [this, i] { optServiceInvoice_Click(i); });
    }

    // The caption comes from the configuration: ckSize_Click rewrites it to match the box, so the
    // page opens with the wording last chosen.
    ckSize = new QCheckBox(m_program.config().ckSizeCaption, page);
    connect(ckSize, &QCheckBox::clicked, this, &frmSetup::ckSize_Click);

    auto* right = new QVBoxLayout;
    right->addWidget(styles);
    right->addWidget(ckSize);
    right->addStretch(1);
    auto* left = new QVBoxLayout;
    left->addWidget(colours);
    left->addStretch(1);
    auto* layout = new QHBoxLayout(page);
    layout->addLayout(left, 1);
    layout->addLayout(right, 1);
    return page;
}

QWidget* frmSetup::buildSchedulingPage()
{
    auto* page = new QWidget;
    ckSlipStyle = new QCheckBox(
        QStringLiteral("Program   =       SA -110-1 Continuous    =     100001"), page);
    connect(ckSlipStyle, &QCheckBox::clicked, this, &frmSetup::ckSlipStyle_Click);

    fraSlipNo = new QGroupBox(QStringLiteral("Next Service Slip"), page);
    txtNextSlip = new TextBox(fraSlipNo);
    txtNextSlip->setAlignment(Qt::AlignRight);
    txtNextSlip->setFixedWidth(twipsToPixels(this, 1800));
    // textChanged also fires when the text is set by code, so Clear, Reset and Reload all go
    // through txtNextSlip_Change, just as typing does.
    connect(txtNextSlip, &QLineEdit::textChanged, this, &frmSetup::txtNextSlip_Change);
    const QString captions[3] = {QStringLiteral("Clear"), QStringLiteral("Reset"),
                                 QStringLiteral("Reload")};
    auto* slip = new QHBoxLayout(fraSlipNo);
    slip->addWidget(txtNextSlip);
    // Indexes 0, 1 and 2 get Clear, Reset and Reload, matching the cases in cmdServiceSlip_Click.
    for (int i = 0; i < int(cmdServiceSlip.size()); ++i) {
        cmdServiceSlip[i] = new QPushButton(captions[i], fraSlipNo);
        connect(cmdServiceSlip[i], &QPushButton::clicked, this,
                [this, i] { cmdServiceSlip_Click(i); });
        slip->addWidget(cmdServiceSlip[i]);
    }
    slip->addStretch(1);

    auto* layout = new QVBoxLayout(page);
    layout->addWidget(ckSlipStyle);
    auto* notes = new QVBoxLayout;
    notes->setContentsMargins(24, 0, 0, 0);
    notes->addWidget(new QLabel(QStringLiteral("Checked - Program creates Slip No's"), page));
    notes->addWidget(new QLabel(QStringLiteral("(SA + Julian Date + Incremental Number)"), page));
    notes->addSpacing(8);
    notes->addWidget(
        new QLabel(QStringLiteral("Unchecked - enter once then auto increments"), page));
    notes->addWidget(new QLabel(QStringLiteral("Must be Numeric - Enter Below"), page));
    layout->addLayout(notes);
    layout->addWidget(fraSlipNo);
    layout->addStretch(1);
    return page;
}

// ---------------------------------------------------------------------------
// The LOGO tab

QWidget* frmSetup::buildLogoTab()
{
    auto* page = new QWidget;

    Image2 = new QLabel(page);
    Image2->setScaledContents(true);
    Image2->setFrameShape(QFrame::Box);
    // 1440 twips make one inch. The found logo always shows in a one-inch square, stretched to
    // fill it whatever its own shape, because scaled contents is on.
    Image2->setFixedSize(twipsToPixels(this, kLogoBox), twipsToPixels(this, kLogoBox));
    Image2->setAccessibleName(QStringLiteral("Your Company Logo"));
    const QString captions[6] = {QStringLiteral("Find"),
                                 QStringLiteral("&Store"),
                                 QStringLiteral("&Clear"),
                                 QString(),
                                 QString(),
                                 QStringLiteral("Print Sample")};
    // Only buttons 0, 1, 2 and 5 exist; cmdLogo_Click has cases for those four indexes and does
    // nothing for any other.
    for (int i : {0, 1, 2, 5}) {
        cmdLogo[i] = new QPushButton(captions[i], page);
        connect(cmdLogo[i], &QPushButton::clicked, this, [this, i] { cmdLogo_Click(i); });
    }
    // Store starts disabled. FindLogo enables it only after a picture has loaded, and StoreLogo
    // and ClearLogo disable it again.
    cmdLogo[1]->setEnabled(false);

    auto* buttons = new QVBoxLayout;
    for (int i : {0, 1, 2}) {
        cmdLogo[i]->setFixedWidth(twipsToPixels(this, 1400));
        buttons->addWidget(cmdLogo[i]);
    }
    buttons->addStretch(1);
    auto* chosen = new QHBoxLayout;
    chosen->addWidget(Image2, 0, Qt::AlignTop);
    chosen->addSpacing(8);
    chosen->addLayout(buttons);
    chosen->addStretch(1);

    auto* left = new QVBoxLayout;
    left->addWidget(new QLabel(QStringLiteral("<b>Your Company Logo</b>"), page));
    left->addLayout(chosen);
    left->addSpacing(8);
    left->addWidget(wrappedLabel(
        QStringLiteral("First copy your logo picture (BMP, ICO, CUR, JPG, GIF or PNG) into the "
                       "program folder, then click Find and choose it there."),
        page));
    left->addWidget(wrappedLabel(
        QStringLiteral("Do not choose the logo from a network drive or a removable drive: the "
                       "program reads it from where you found it each time it starts."),
        page));
    left->addWidget(
        wrappedLabel(QStringLiteral("Click Store to keep the logo and its printed size."), page));
    left->addStretch(1);

    Frame2 = new QGroupBox(QStringLiteral("LOGO Sizing"), page);
    Image3 = new QLabel(Frame2);
    Image3->setScaledContents(true);
    Image3->setFrameShape(QFrame::Box);
    Image3->setAccessibleName(QStringLiteral("Adjusted Logo"));
    auto* area = new QWidget(Frame2);
    // The area has a fixed size, so the sizing frame keeps its size while Image3 grows and shrinks
    // inside it. The centre alignment keeps the logo in the middle of the area.
    const int areaSize = twipsToPixels(this, kLogoMaxSize) + 4;
    area->setFixedSize(areaSize, areaSize);
    auto* areaLayout = new QGridLayout(area);
    areaLayout->setContentsMargins(0, 0, 0, 0);
    areaLayout->addWidget(Image3, 0, 0, Qt::AlignCenter);
    // The horizontal arrows set the width, and the vertical ones set the height.
    UpDown3 = new UpDown(Qt::Horizontal, Frame2);
    UpDown3->setToolTip(QStringLiteral("Width"));
    UpDown2 = new UpDown(Qt::Vertical, Frame2);
    UpDown2->setToolTip(QStringLiteral("Height"));
    nameArrows(UpDown3, QStringLiteral("Make the logo wider"),
               QStringLiteral("Make the logo narrower"));
    // The height's up arrow makes the logo shorter, its down arrow taller.
    nameArrows(UpDown2, QStringLiteral("Make the logo shorter"),
               QStringLiteral("Make the logo taller"));
    // Each arrow's signal is tied to its own handler. Those handlers change logoWidth or
    // logoHeight directly and redraw through showLogo.
    connect(UpDown3, &UpDown::downClicked, this, &frmSetup::UpDown3_DownClick);
    connect(UpDown3, &UpDown::upClicked, this, &frmSetup::UpDown3_UpClick);
    connect(UpDown2, &UpDown::upClicked, this, &frmSetup::UpDown2_UpClick);
    connect(UpDown2, &UpDown::downClicked, this, &frmSetup::UpDown2_DownClick);

    auto* sizing = new QGridLayout(Frame2);
    sizing->addWidget(new QLabel(QStringLiteral("Adjusted Logo"), Frame2), 0, 0, Qt::AlignHCenter);
    sizing->addWidget(area, 1, 0);
    sizing->addWidget(UpDown2, 1, 1, Qt::AlignVCenter);
    sizing->addWidget(UpDown3, 2, 0, Qt::AlignHCenter);
    sizing->addWidget(
        wrappedLabel(QStringLiteral("The arrows set the printed width and height."), Frame2), 3, 0,
        1, 2);
    sizing->addWidget(cmdLogo[5], 4, 0, 1, 2, Qt::AlignHCenter);

    cmdLogo[5]->setFixedWidth(twipsToPixels(this, 1400));

    auto* layout = new QHBoxLayout(page);
    layout->addLayout(left, 1);
    layout->addSpacing(12);
    layout->addWidget(Frame2, 0, Qt::AlignTop);
    return page;
}

// ---------------------------------------------------------------------------
// Configuration -> controls

void frmSetup::showOptionPages()
{
    // Copies the configuration into the controls. setChecked and setText emit no clicked or
    // textEdited, so none of the handlers in this file run while the page is filled.
    const Configuration& config = m_program.config();
    ck7->setChecked(config.startHourOption == Configuration::StartHour::Seven);
    // Any stored start hour other than Seven shows as 08:00.
    ck8->setChecked(config.startHourOption != Configuration::StartHour::Seven);
    // Each work-week option is checked when the stored code matches the one its handler writes.
    optMF->setChecked(config.workWeekOption == 5);
    optMS->setChecked(config.workWeekOption == 61);
    optSF->setChecked(config.workWeekOption == 62);
    optSS->setChecked(config.workWeekOption == 7);

    ckColor->setChecked(config.ckColor != 0);
    showSwatch(txtBorders, config.txtBorders);
    showSwatch(txtData, config.txtData);
    lblFont->setText(config.lblFont);
    // The text is replaced only when it differs. A redraw after a colour change therefore leaves a
    // count being typed, and its cursor, as they are.
    if (cboCopies->currentText() != config.cboCopies)
        cboCopies->setEditText(config.cboCopies);
    ckSize->setChecked(config.ckSize != 0);
    ckSize->setText(config.ckSizeCaption);

    // The logo previews are refreshed with the rest, so one call redraws the whole set of option
    // pages.
    showLogo();
}

void frmSetup::showLogo()
{
    const Configuration& config = m_program.config();
    // A picture is shown only when the logo is flagged loaded and the image holds data. Otherwise
    // an empty pixmap blanks both previews.
    const bool loaded = config.logoLoaded && !config.Image2.isNull();
    const QPixmap picture = loaded ? QPixmap::fromImage(config.Image2) : QPixmap();
    Image2->setPixmap(picture);
    Image3->setPixmap(picture);
    // The adjusted preview is sized from the stored width and height in twips, so each arrow press
    // visibly resizes it.
    Image3->setFixedSize(twipsToPixels(this, config.logoWidth),
                         twipsToPixels(this, config.logoHeight));
    // The tooltip gives the exact stored size, for example "1000 x 750 twips".
    Image3->setToolTip(
        QStringLiteral("%1 x %2 twips").arg(config.logoWidth).arg(config.logoHeight));
}

// ---------------------------------------------------------------------------
// Work days

void frmSetup::ck7_Click()
{
    // The choice goes to the configuration for the save, and the hour to the shared variables for
    // the rest of the program.
    m_program.config().startHourOption = Configuration::StartHour::Seven;
    m_program.vars().gStartHour = 7;
}

void frmSetup::ck8_Click()
{
    m_program.config().startHourOption = Configuration::StartHour::Eight;
    m_program.vars().gStartHour = 8;
}

void frmSetup::setWorkWeek(int days)
{
    // The same code goes to both places, so the saved option and the value the program reads now
    // stay equal.
    m_program.config().workWeekOption = days;
    m_program.vars().gWorkWeek = days;
}

void frmSetup::optMF_Click()
{
    setWorkWeek(5);
}

void frmSetup::optMS_Click()
{
    // 61 is the code for Monday thru Saturday.
    setWorkWeek(61);
}

void frmSetup::optSF_Click()
{
    // 62 is the code for Sunday thru Friday.
    setWorkWeek(62);
}

void frmSetup::optSS_Click()
{
    setWorkWeek(7);
}

// ---------------------------------------------------------------------------
// Printing

void frmSetup::ckColor_Click()
{
    // The flag is stored as 1 or 0, which showOptionPages reads back as checked when nonzero.
    m_program.config().ckColor = ckColor->isChecked() ? 1 : 0;
}

void frmSetup::cmdChangePrinting_Click(int index)
{
    // Each colour dialog opens on the stored colour. A cancelled dialog returns no value and
    // leaves the setting as it was.
    Configuration& config = m_program.config();
    Dialogs& dialogs = m_program.dialogs();
    switch (index) {
    case 1:
        if (const std::optional<quint32> color = dialogs.ShowColor(config.txtBorders))
            config.txtBorders = *color & 0xFFFFFF;
        break;
    case 2:
        if (const std::optional<quint32> color = dialogs.ShowColor(config.txtData))
            config.txtData = *color & 0xFFFFFF;
        break;
    case 3: {
        FontChoice current;
        current.name = config.lblFont;
        const std::optional<FontChoice> font = dialogs.ShowFont(current);
        // A font whose trimmed name is blank is ignored, so the stored font never becomes empty
        // through this dialog.
        if (font && !font->name.trimmed().isEmpty())
            config.lblFont = font->name.trimmed();
        break;
    }
    default:
        // An unknown index returns before the redraw, so nothing on the page changes.
        return;
    }
    // The page is redrawn even after a cancel, which shows the stored values again.
    showOptionPages();
}

void frmSetup::cboCopies_Change()
{
    // The count is kept with the colours; a box that holds no count leaves
    // the stored one as it is.
    Configuration& config = m_program.config();
    config.cboCopies = cboCopies->currentText();
    bool ok = false;
    // Trimming lets " 3 " count as 3. Empty or non-numeric text fails toInt, so the shared count
    // keeps its last value.
    const int copies = config.cboCopies.trimmed().toInt(&ok);
    // The range check keeps gPrintCopies within 0 to 255, whatever text the box holds.
    if (ok && copies >= 0 && copies <= 255)
        m_program.vars().gPrintCopies = copies;
}

void frmSetup::ckSize_Click()
{
    Configuration& config = m_program.config();
    config.ckSize = ckSize->isChecked() ? 1 : 0;
    // The flag and caption are kept in step: checked reads "USA Letter Size", unchecked "A4 Size".
    // The caption is stored so the box is built with it next time.
    config.ckSizeCaption =
        config.ckSize ? QStringLiteral("USA Letter Size") : QStringLiteral("A4 Size");
    ckSize->setText(config.ckSizeCaption);
}

// ---------------------------------------------------------------------------
// Slip numbers

void frmSetup::cmdServiceSlip_Click(int index)
{
    switch (index) {
    case 0:
        // Clear empties the box and puts the focus there, ready for a number to be typed.
        txtNextSlip->clear();
        focusControl(txtNextSlip);
        break;
    case 1:
        // Reset shows the first sequence number, kFirstSlipSeq.
        txtNextSlip->setText(QString::number(kFirstSlipSeq));
        break;
    case 2:
        // Reload shows the current shared counter, gSlipSeq, which drops any edit not yet taken.
        txtNextSlip->setText(QString::number(m_program.vars().gSlipSeq));
        break;
    default:
        break;
    }
}

// ---------------------------------------------------------------------------
// Logo

void frmSetup::cmdLogo_Click(int index)
{
    switch (index) {
    case 0:
        // Index 0 is Find, 1 Store, 2 Clear and 5 Print Sample; no buttons are created for 3 and
        // 4.
        FindLogo();
        break;
    case 1:
        StoreLogo();
        break;
    case 2:
        ClearLogo();
        break;
    case 5:
        PrintLogoSample();
        break;
    default:
        break;
    }
}

void frmSetup::FindLogo()
{
    Program& program = m_program;
    // The picture dialog opens in the program folder, where the page's note asks the user to copy
    // the logo. A cancel or an empty name returns with nothing changed.
    const std::optional<QString> file = program.dialogs().ShowOpen(
        QStringLiteral("Find your Logo"), kPictureFilter, program.programFolder());
    if (!file || file->isEmpty())
        return;
    // CompanyLogo.txt holds the path as one quoted text in the data files'
    // code page; a path stored with "?" in it would name no picture.
    if (file->contains(QLatin1Char('"')) || file->contains(QLatin1Char('\n')) ||
        file->contains(QLatin1Char('\r')) || !Cp1252::canEncode(*file)) {
        program.dialogs().MsgBox(
            QStringLiteral("The name of this picture or of its folder holds a double quote (\"), "
                           "a line break or a character the program's files cannot hold. Rename "
                           "it, then Find it again."),
            MsgButtons::OK, MsgIcon::Exclamation, QStringLiteral("Logo Not Loaded"));
        return;
    }
    // Only a file that loads as an image goes on. A null image stops here with the path shown, and
    // the current logo stays.
    const QImage picture = LoadLogoPicture(*file);
    if (picture.isNull()) {
        program.dialogs().MsgBox(
            QStringLiteral("This file could not be loaded as a picture:\n") + *file +
                QStringLiteral("\n\nChoose a BMP, ICO, CUR, JPG, GIF or PNG picture."),
            MsgButtons::OK, MsgIcon::Exclamation, QStringLiteral("Logo Not Loaded"));
        return;
    }
    Configuration& config = program.config();
    // The configuration takes the new picture at once, so the previews and a sample print show it
    // before it is stored. m_foundLogo keeps the path for Store.
    config.Image2 = picture;
    config.logoLoaded = true;
    config.logoPath = *file;
    m_foundLogo = *file;
    cmdLogo[1]->setEnabled(true);
    showLogo();
}

void frmSetup::StoreLogo()
{
    Program& program = m_program;
    // Store does nothing until a picture has been found.
    if (m_foundLogo.isEmpty())
        return;
    QString failed;
    // CompanyLogo.txt is written first. LogoSettings.txt is tried only when that succeeds, so
    // failed names the first file that could not be written.
    if (!SaveCompanyLogo(program, m_foundLogo))
        failed = QStringLiteral("CompanyLogo.txt");
    else if (!SaveLogoSettings(program))
        failed = QStringLiteral("LogoSettings.txt");
    if (!failed.isEmpty()) {
        program.dialogs().MsgBox(QStringLiteral("Your Logo was not Stored: ") + failed +
                                     QStringLiteral(" could not be written. Check that the disk "
                                                    "has room and that the file is not in use, "
                                                    "then Store again."),
                                 MsgButtons::OK, MsgIcon::Critical,
                                 QStringLiteral("Logo Not Stored"));
        return;
    }
    program.dialogs().MsgBox(QStringLiteral("Your Logo has been Stored"));
    // Both files are read back after a successful write, so the configuration holds what was
    // actually stored.
    LoadCompanyLogo(program);
    LoadLogoSettings(program);
    cmdLogo[1]->setEnabled(false);
    showLogo();
}

void frmSetup::ClearLogo()
{
    Program& program = m_program;
    // Any answer but Yes leaves the logo and its files untouched.
    if (program.dialogs().MsgBox(QStringLiteral("This will Delete your Company Logo"),
                                 MsgButtons::YesNo, MsgIcon::Question,
                                 QStringLiteral("Delete Logo")) != MsgResult::Yes)
        return;
    // The printed size stays for the next logo.
    const bool deleted = ClearCompanyLogo(program);
    // The found path is forgotten and Store disabled even when the delete failed. The previews
    // then show whatever state ClearCompanyLogo left.
    m_foundLogo.clear();
    cmdLogo[1]->setEnabled(false);
    showLogo();
    if (!deleted)
        program.dialogs().MsgBox(
            QStringLiteral("CompanyLogo.txt could not be deleted; the Logo may come back when "
                           "the program starts again. Check that the file is not in use, then "
                           "Clear again."),
            MsgButtons::OK, MsgIcon::Critical, QStringLiteral("Logo Not Deleted"));
}

void frmSetup::PrintLogoSample()
{
    Program& program = m_program;
    const QString title = QStringLiteral("Logo Test");
    // Straight to the printer, without its dialog, as a job a print queue
    // (or a PDF file) names.
    const PrintJob job{PrintJobName(title, program.clock().today(), QString()), QString(), false};
    RunPrintJob(program, job, [&](Printer&) {
        // The printer set up as every document has it, so the sample shows
        // the chosen font and colours.
        PrinterRoutines::SetupPrinter(program, QStringLiteral("Portrait"),
                                      program.config().ckColor);
        // The title, logo and business block are printed after the setup, so they use the chosen
        // font and colours.
        GenericForm::PrintFormTitle(program, title, 0.5);
        GenericForm::PrintLogo(program, 720);
        GenericForm::PrintBusinessBlock(program, 1.0, 0.4, 12);
    });
}

void frmSetup::UpDown3_DownClick()
{
    int& width = m_program.config().logoWidth;
    // A press at or below the minimum wraps the width round to the maximum. Otherwise it asks
    // ClampLogoSize for one 50-twip step less; for example, 1000 becomes ClampLogoSize(950).
    width = width <= kLogoMinSize ? kLogoMaxSize : ClampLogoSize(width - kLogoStep);
    showLogo();
}

void frmSetup::UpDown3_UpClick()
{
    int& width = m_program.config().logoWidth;
    // Below the maximum, a press asks ClampLogoSize for one step more, 1000 giving
    // ClampLogoSize(1050). At the maximum, the width wraps round to the minimum.
    width = width < kLogoMaxSize ? ClampLogoSize(width + kLogoStep) : kLogoMinSize;
    showLogo();
}

// The height arrows point the way the logo's bottom edge moves: up makes it
// shorter, down taller.
void frmSetup::UpDown2_UpClick()
{
    int& height = m_program.config().logoHeight;
    // The up arrow shrinks the height, with the same wrap as the width's down arrow: at or below
    // the minimum it jumps to the maximum.
    height = height <= kLogoMinSize ? kLogoMaxSize : ClampLogoSize(height - kLogoStep);
    showLogo();
}

void frmSetup::UpDown2_DownClick()
{
    int& height = m_program.config().logoHeight;
    // The down arrow grows the height one step. At the maximum it wraps round to the minimum.
    height = height < kLogoMaxSize ? ClampLogoSize(height + kLogoStep) : kLogoMinSize;
    showLogo();
}
