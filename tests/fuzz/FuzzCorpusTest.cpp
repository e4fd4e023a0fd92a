#include "fuzz/FuzzTargets.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

// The seed corpus of every fuzz target runs through the same entry point on
// every build, so the inputs that once found a fault keep being tried even
// where no fuzzer is installed. A fault shows as a crash or a sanitizer report
// of this test program.
TEST(FuzzCorpus, EveryTargetRunsItsWholeCorpus)
{
    for (const FuzzTarget& target : fuzzTargets()) {
        SCOPED_TRACE(target.name);
        const QDir corpus(QString::fromUtf8(target.corpusFolder));
        const QFileInfoList files = corpus.entryInfoList(QDir::Files, QDir::Name);
        EXPECT_FALSE(files.isEmpty()) << "no seed corpus in " << target.corpusFolder;
        for (const QFileInfo& info : files) {
            SCOPED_TRACE(info.fileName().toStdString());
            QFile file(info.filePath());
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            const QByteArray bytes = file.readAll();
            // Run each input whole and as every prefix a truncated file gives,
            // a short sample of them for long inputs.
            const qsizetype step = bytes.size() > 512 ? bytes.size() / 64 : 1;
            for (qsizetype n = 0; n <= bytes.size(); n += step) {
                // An exact-size copy, so reading past the end is caught by the
                // sanitizer of a fuzz build.
                std::vector<uint8_t> input(bytes.begin(), bytes.begin() + n);
                EXPECT_EQ(target.testOneInput(input.data(), input.size()), 0);
            }
        }
    }
}
