/*
 * Tests a store that keeps window layout bytes per application key and form name, in one settings
 * file per key under a configuration folder. Data written by one store is read back by a fresh
 * store on the same folder. A missing key or form gives empty bytes.
 */
#include "platform/SettingsLayoutStore.h"

#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TEST(SettingsLayoutStore, LayoutsSurviveAnotherStoreOnTheSameFolder)
{
    QTemporaryDir config;
    {
        SettingsLayoutStore store(config.path());
        // The layout holds an embedded zero byte. The explicit length of 14 keeps it, and the
        // later comparison checks that it survives.
        store.save("VorlanDispatcher", "frmSetup", QByteArray("setup\0geometry", 14));
        store.save("VorlanDispatcher", "frmMain", "main");
        store.save("Tarvenstock", "frmWorkOrder", "order");
    }
    SettingsLayoutStore store(config.path());
    EXPECT_EQ(store.restore("VorlanDispatcher", "frmSetup"), QByteArray("setup\0geometry", 14));
    EXPECT_EQ(store.restore("VorlanDispatcher", "frmMain"), "main");
    EXPECT_EQ(store.restore("Tarvenstock", "frmWorkOrder"), "order");
    EXPECT_TRUE(store.restore("VorlanDispatcher", "frmWorkOrder").isEmpty());
    EXPECT_TRUE(store.restore("Nothing", "frmMain").isEmpty());
}

TEST(SettingsLayoutStore, EachApplicationKeyHasAFileInTheConfigurationFolder)
{
    QTemporaryDir config;
    SettingsLayoutStore store(config.path());
    store.save("VorlanProposal", "frmDialer", "dialer");
    const QString file = store.fileFor("VorlanProposal");
    // The file sits at <folder>/<key>/<key>.ini.
    EXPECT_EQ(file, config.path() + "/VorlanProposal/VorlanProposal.ini");
    EXPECT_TRUE(QFileInfo::exists(file));
}

TEST(SettingsLayoutStore, DefaultsToTheUsersConfigurationFolder)
{
    SettingsLayoutStore store;
    EXPECT_TRUE(
        store.fileFor("VorlanDispatcher").endsWith("/VorlanDispatcher/VorlanDispatcher.ini"));
    // Without a folder argument the path must not start at the filesystem root. This catches an
    // empty default folder.
    EXPECT_FALSE(store.fileFor("VorlanDispatcher").startsWith("/VorlanDispatcher"));
}

} // namespace
