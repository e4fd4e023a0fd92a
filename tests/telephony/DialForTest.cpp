/*
 * Checks that frmDialer::DialFor puts the given name and number into the dialer's labels and shows
 * the window modally.
 */
#include "support/ProgramFixture.h"
#include "telephony/frmDialer.h"

#include <QLabel>

// The one entry every window dials through.
class DialFor : public ProgramFixture
{
};

TEST_F(DialFor, HandsOverNameAndNumberAndShowsTheDialerModally)
{
    QString shownName, shownNumber;
    bool wasModal = false;
    // Stands in for the user of the modal dialer: it records what the window shows, then unloads
    // it, which is why the form is no longer loaded by the end.
    program().forms().setModalHandler([&](Form& form) {
        auto& dialer = static_cast<frmDialer&>(form);
        shownName = dialer.lblName->text();
        shownNumber = dialer.lblNumber->text();
        wasModal = dialer.isModalShown();
        dialer.Unload();
    });

    program().form<frmDialer>().DialFor(QStringLiteral("555-123-4567"),
                                        QStringLiteral("Jones Plumbing"));
    settle();

    EXPECT_TRUE(wasModal);
    EXPECT_EQ(shownName, "Jones Plumbing");
    EXPECT_EQ(shownNumber, "555-123-4567");
    EXPECT_FALSE(program().forms().isLoaded<frmDialer>());
}
