/*
 * Builds the borderless first window and decides where a run goes from it. The constructor lays
 * out the logo, the titles, the notes with Continue and the hidden welcome panel, then sizes the
 * window; Form_Load sizes it again and Form_Activate fills in the version. Continue goes on to the
 * menu when SetupFilesExist holds, and otherwise swaps the notes for the welcome panel. Every swap
 * of panels goes through showWelcome, which refits and recentres the window, because its height
 * follows the panel that is visible.
 */
#include "app/frmSplash.h"

#include "app/frmStartup.h"
#include "foundation/ConfigFiles.h"
#include "foundation/Program.h"
#include "platform/ClickableLabel.h"
#include "setup/frmSetup.h"
#include "widgets/ProgramForms.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <QVersionNumber>

namespace {

// The program's logo, drawn rather than shipped, so the executable stands
// alone in its folder.
QPixmap logoPixmap(int size)
{
    // Starts from a transparent square so the corners outside the rounded frame stay see-through.
    // For size 112 the frame is inset 2 pixels, its corners round by 112 / 6, about 18.7, and its
    // gold edge is 112 / 24, about 4.7 pixels wide.
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient fill(0, 0, 0, size);
    fill.setColorAt(0, QColor(0x1f, 0x5f, 0xb4));
    fill.setColorAt(1, QColor(0x0b, 0x2a, 0x5c));
    QPainterPath frame;
    frame.addRoundedRect(QRectF(2, 2, size - 4, size - 4), size / 6.0, size / 6.0);
    painter.fillPath(frame, fill);
    painter.setPen(QPen(QColor(0xf2, 0xc1, 0x2e), size / 24.0));
    painter.drawPath(frame);
    QFont font(QStringLiteral("Liberation Sans"));
    // Integer pixel sizes: for 112 the letter is 112 * 11 / 20 = 61 pixels, and the word below is
    // 112 / 7 = 16 pixels.
    font.setPixelSize(size * 11 / 20);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(Qt::white);
    // The letter's box is lifted by size / 14 to clear the word, which gets the band from 68% to
    // 90% of the height.
    painter.drawText(QRectF(0, -size / 14.0, size, size), Qt::AlignCenter, QStringLiteral("V"));
    font.setPixelSize(size / 7);
    painter.setFont(font);
    painter.setPen(QColor(0xf2, 0xc1, 0x2e));
    painter.drawText(QRectF(0, size * 0.68, size, size * 0.22), Qt::AlignCenter,
                     QStringLiteral("DISPATCH"));
    return pixmap;
}

// Word wrap makes the label's height depend on its width, which is why fitAndCentre asks the
// layout for a height at a fixed width.
QLabel* wrappedLabel(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setWordWrap(true);
    return label;
}

} // namespace

frmSplash::frmSplash(Program& program)
    : Form(program.forms(), QStringLiteral("frmSplash")), m_program(program)
{
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setWindowTitle(QStringLiteral("Vorlan Dispatcher"));
    buildWindow();
}

void frmSplash::buildWindow()
{
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    // A borderless window draws its own edge.
    auto* border = new QFrame(this);
    border->setObjectName(QStringLiteral("splashBorder"));
    border->setStyleSheet(QStringLiteral("#splashBorder { border: 2px solid #0b2a5c; "
                                         "background: #f4f6fa; }"));
    outer->addWidget(border);

    auto* layout = new QVBoxLayout(border);
    layout->setContentsMargins(24, 20, 24, 20);
    layout->setSpacing(14);

    auto* header = new QHBoxLayout;
    header->setSpacing(20);
    // Image1[0] is the large logo in the header; Image1[1], built with the welcome panel, is the
    // small one the panel points at. Both run Image1_Click with their own index.
    Image1[0] = new ClickableLabel(border);
    Image1[0]->setPixmap(logoPixmap(112));
    Image1[0]->setToolTip(QStringLiteral("Shows the Setup Screen"));
    header->addWidget(Image1[0], 0, Qt::AlignTop);

    auto* titles = new QVBoxLayout;
    titles->setSpacing(4);
    auto* product = new QLabel(QStringLiteral("Vorlan Dispatcher"), border);
    QFont productFont = product->font();
    productFont.setPointSizeF(productFont.pointSizeF() * 2.2);
    productFont.setBold(true);
    product->setFont(productFont);
    product->setStyleSheet(QStringLiteral("color: #0b2a5c;"));
    titles->addWidget(product);
    titles->addWidget(
        new QLabel(QStringLiteral("Scheduling and dispatch for the service office"), border));
    lblVersion = new QLabel(border);
    QFont versionFont = lblVersion->font();
    versionFont.setBold(true);
    lblVersion->setFont(versionFont);
    titles->addWidget(lblVersion);
    titles->addStretch(1);
    header->addLayout(titles, 1);
    layout->addLayout(header);

    // The notes and the welcome panel take the same place: the panel is shown
    // instead of the notes when the setup has to come first.
    auto* notes = new QWidget(border);
    // Kept so that showWelcome can hide the notes, and Continue with them, when the panel comes
    // up.
    m_notes = notes;
    auto* notesLayout = new QVBoxLayout(notes);
    notesLayout->setContentsMargins(0, 8, 0, 0);
    for (const char* text : {"Vudezizeza Programs share files.",
                             "Exit all other Vudezizeza Programs", "before continuing...."}) {
        auto* note = new QLabel(QString::fromLatin1(text), notes);
        note->setAlignment(Qt::AlignHCenter);
        notesLayout->addWidget(note);
    }
    notesLayout->addSpacing(20);
    cmdContinue[0] = new QPushButton(QStringLiteral("Continue"), notes);
    cmdContinue[0]->setToolTip(QStringLiteral("Starts the Program"));
    cmdContinue[0]->setDefault(true);
    cmdContinue[0]->setMinimumWidth(120);
    notesLayout->addWidget(cmdContinue[0], 0, Qt::AlignHCenter);
    layout->addWidget(notes, 1);

    fraWelcome = new QGroupBox(QStringLiteral("Welcome to Vudezizeza's Vorlan App.exe"), border);
    auto* welcome = new QVBoxLayout(fraWelcome);
    welcome->setContentsMargins(14, 12, 14, 10);
    welcome->setSpacing(8);
    for (const char* text :
         {"The Setup Screen will be displayed when you click our LOGO.",
          "It has a series of File Folders where information the program requires is stored.",
          "Enter the information for each Folder.",
          "When you're completed, click on the Menu Button. That's it!",
          "The program will start.(Unless you forgot something)",
          "You may return to the Setup Screen at any time and make changes by Selecting Files | "
          "Create/Modify from the Main Menu Screen.",
          "If you see this screen after initial Setup, one of your files is missing.",
          "An unsuccessful attempt was made to restore it from the Backup Folder. You need to "
          "recreate it."})
        welcome->addWidget(wrappedLabel(QString::fromLatin1(text), fraWelcome));
    auto* logoRow = new QHBoxLayout;
    logoRow->addStretch(1);
    auto* pointer = new QLabel(QStringLiteral("LOGO >"), fraWelcome);
    QFont pointerFont = pointer->font();
    pointerFont.setBold(true);
    pointer->setFont(pointerFont);
    logoRow->addWidget(pointer);
    Image1[1] = new ClickableLabel(fraWelcome);
    Image1[1]->setPixmap(logoPixmap(64));
    Image1[1]->setToolTip(QStringLiteral("Yes me, I'm the LOGO"));
    logoRow->addWidget(Image1[1]);
    welcome->addLayout(logoRow);
    // Hidden until Continue finds the setup files missing.
    fraWelcome->hide();
    layout->addWidget(fraWelcome, 1);

    // Continue is where the keyboard starts, so Enter goes on as it always
    // did; the pictures follow it.
    setTabOrder(cmdContinue[0], Image1[0]);
    setTabOrder(Image1[0], Image1[1]);
    cmdContinue[0]->setFocus();

    connect(cmdContinue[0], &QPushButton::clicked, this, [this] { cmdContinue_Click(0); });
    for (int i = 0; i < int(Image1.size()); ++i)
        connect(Image1[i], &ClickableLabel::clicked, this, [this, i] { Image1_Click(i); });

    fitAndCentre();
}

void frmSplash::fitAndCentre()
{
    // The wrapped texts of the welcome panel need a width to find their height.
    constexpr int kWidth = 600;
    QLayout* outer = layout();
    // Invalidating and activating first makes the hints reflect the panel visible now, not the one
    // visible at the last fit.
    outer->invalidate();
    outer->activate();
    // With the welcome panel shown, its wrapped lines need more rows at 600 pixels, so the height
    // grows; with only the notes shown it shrinks again. A layout without height-for-width falls
    // back to its plain size hint.
    const int height = outer->hasHeightForWidth() ? outer->totalHeightForWidth(kWidth)
                                                  : outer->totalSizeHint().height();
    setFixedSize(kWidth, height);
    // screen() can be null before the window is placed; the size still applies and the position is
    // left alone. The available geometry leaves out taskbars, so the window centres on the usable
    // area.
    if (const QScreen* where = screen()) {
        QRect frame(QPoint(), size());
        frame.moveCenter(where->availableGeometry().center());
        move(frame.topLeft());
    }
}

void frmSplash::showWelcome(bool show)
{
    m_notes->setVisible(!show);
    fraWelcome->setVisible(show);
    // The keyboard waits on the logo the panel points at.
    if (show)
        Image1[1]->setFocus();
    // Refit, because swapping the panels changes the height the window needs.
    fitAndCentre();
}

void frmSplash::Form_Load()
{
    fitAndCentre();
}

void frmSplash::Form_Activate()
{
    // Each part the macro lacks reads as 0, so "3.1" shows as "Version 3.1.0".
    const QVersionNumber version = QVersionNumber::fromString(QStringLiteral(DISPATCHER_VERSION));
    lblVersion->setText(QStringLiteral("Version %1.%2.%3")
                            .arg(version.majorVersion())
                            .arg(version.minorVersion())
                            .arg(version.microVersion()));
}

void frmSplash::paintNow()
{
    // Runs pending paint and layout events but leaves user input out, so a click during start-up
    // is not acted on yet; repaint then draws at once instead of waiting for the event loop.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    if (isVisible())
        repaint();
}

void frmSplash::cmdContinue_Click(int /*index*/)
{
    // With the setup files present the menu takes over and the splash unloads; otherwise the
    // splash stays up, showing the welcome panel in place of the notes.
    if (DarivadiradUniqueRoutines::SetupFilesExist(m_program)) {
        m_program.form<frmStartup>().Show();
        Unload();
    } else {
        showWelcome(true);
    }
}

void frmSplash::Image1_Click(int index)
{
    // Only the small logo sits in the welcome panel, so only its click puts the notes back before
    // the splash unloads and the setup opens.
    if (index == 1)
        showWelcome(false);
    m_program.form<frmSetup>().Show();
    Unload();
}
