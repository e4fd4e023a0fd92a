// Runs every file of each fuzz target's seed corpus through that target in an
// ordinary test, so each build checks what the fuzzers found once.
#include "FuzzTargets.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <ostream>

void PrintTo(const FuzzTarget& target, std::ostream* os)
{
    *os << target.name;
}

namespace {

class FuzzCorpus : public ::testing::TestWithParam<FuzzTarget>
{
};

TEST_P(FuzzCorpus, EveryCorpusFileRunsCleanly)
{
    const FuzzTarget& target = GetParam();
    const QDir corpus(QString::fromUtf8(target.corpus));
    const QStringList files = corpus.entryList(QDir::Files, QDir::Name);
    ASSERT_FALSE(files.isEmpty()) << "no seed corpus in " << target.corpus;
    for (const QString& name : files) {
        QFile file(corpus.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
        const QByteArray bytes = file.readAll();
        SCOPED_TRACE(name.toStdString());
        EXPECT_EQ(target.run(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                             std::size_t(bytes.size())),
                  0);
    }
    // The empty input as well.
    EXPECT_EQ(target.run(nullptr, 0), 0);
}

INSTANTIATE_TEST_SUITE_P(Targets, FuzzCorpus, ::testing::ValuesIn(fuzzTargets()),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
