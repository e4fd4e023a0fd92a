#include "foundation/CustomerRecords.h"

#include "foundation/CommonDiskRoutines.h"
#include "foundation/RecordReader.h"
#include "foundation/TextForms.h"

#include <QFile>
#include <QFileInfo>
#include <QLocale>

#include <limits>
#include <optional>

QString CustomerRecord::displayName() const
{
    if (isBusiness())
        return TrimmedField(Name);
    return TextForms::BuildFullName(Title, FirstName, MI, LastName);
}

bool CustomerRecord::isBusiness() const
{
    return TrimmedField(AcctType) == u"Business";
}

QByteArray CustomerRecord::toBytes() const
{
    return EncodeRecord(*this, kCustomerRecordFields);
}

CustomerRecord CustomerRecord::fromBytes(const QByteArray& bytes)
{
    return DecodeRecord(bytes, kCustomerRecordFields);
}

ContractRecord ContractRecord::defaults(QDate today)
{
    ContractRecord record;
    record.ServiceName = QStringLiteral("None Selected");
    record.Field2 = QStringLiteral("None");
    // The sibling program reads the English weekday name, whatever the
    // machine's language.
    record.Weekday = QLocale::c().dayName(today.dayOfWeek(), QLocale::LongFormat);
    record.TeamName = QStringLiteral("None Selected");
    const QByteArray date = RecordWriter().date(today).bytes();
    record.EventDate = date;
    record.Field7 = date;
    record.Field9 = -1;
    record.StartTime = QStringLiteral("None");
    return record;
}

QDate ContractRecord::eventDate() const
{
    return RecordReader(EventDate).dateValue();
}

QByteArray ContractRecord::toBytes() const
{
    return EncodeRecord(*this, kContractRecordFields);
}

ContractRecord ContractRecord::fromBytes(const QByteArray& bytes)
{
    return DecodeRecord(bytes, kContractRecordFields);
}

CycleRecord CycleRecord::defaults()
{
    CycleRecord record;
    record.Field1 = QStringLiteral("None Selected");
    record.Field6 = -1;
    return record;
}

QByteArray CycleRecord::toBytes() const
{
    return EncodeRecord(*this, kCycleRecordFields);
}

CycleRecord CycleRecord::fromBytes(const QByteArray& bytes)
{
    return DecodeRecord(bytes, kCycleRecordFields);
}

namespace CustomerFiles {

namespace {

QString name(const char* fileName)
{
    return QString::fromLatin1(fileName);
}

// Record n of a record file, or nothing when the file or the record is not
// there.
std::optional<QByteArray> readRecord(CommonDiskRoutines& disk, const QString& fileName, int length,
                                     qint64 n)
{
    if (n < 1 || !disk.FileExistsOrRestore(fileName))
        return std::nullopt;
    RecordFile file = disk.OpenRandomFileForReading(fileName, length);
    const QByteArray bytes = file.read(n);
    if (bytes.isEmpty())
        return std::nullopt;
    return bytes;
}

// The whole file, put back from its copy when it is missing; empty when it
// is not there or cannot be read.
QByteArray readWhole(CommonDiskRoutines& disk, const QString& fileName)
{
    if (!disk.FileExistsOrRestore(fileName))
        return {};
    return disk.ReadFile(fileName).value_or(QByteArray());
}

template <class R> QList<R> readAll(CommonDiskRoutines& disk)
{
    return DecodeRecords<R>(readWhole(disk, name(R::kFileName)));
}

} // namespace

qint64 CustomerCount(CommonDiskRoutines& disk)
{
    return disk.RecordCount(name(CustomerRecord::kFileName), CustomerRecord::kLength);
}

CustomerRecord ReadCustomer(CommonDiskRoutines& disk, qint64 n)
{
    const auto bytes =
        readRecord(disk, name(CustomerRecord::kFileName), CustomerRecord::kLength, n);
    return bytes ? CustomerRecord::fromBytes(*bytes) : CustomerRecord();
}

QList<CustomerRecord> ReadAllCustomers(CommonDiskRoutines& disk)
{
    return readAll<CustomerRecord>(disk);
}

namespace {

// Every record of the file at the path, read a few hundred at a time, as
// ScanCustomers says.
bool scanCustomerFile(const QString& path, qint64 limit,
                      const std::function<bool(qint64 record, QByteArrayView bytes)>& visit)
{
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return false;
    constexpr qint64 kLength = CustomerRecord::kLength;
    // A piece small enough to be the same heap memory at every scan: a
    // fresh block the size of the file costs more to fault in than to read.
    QByteArray piece(256 * kLength, Qt::Uninitialized);
    qint64 total = 0;
    qint64 record = 0;
    bool going = record < limit;
    for (;;) {
        qint64 got = 0;
        while (got < piece.size()) {
            const qint64 read = file.read(piece.data() + got, piece.size() - got);
            if (read < 0)
                return false;
            if (read == 0)
                break;
            got += read;
        }
        total += got;
        const QByteArrayView bytes(piece.constData(), got);
        for (qint64 at = 0; going && at + kLength <= got; at += kLength) {
            ++record;
            going = visit(record, bytes.sliced(at, kLength)) && record < limit;
        }
        if (got < piece.size()) {
            const qint64 rest = got % kLength;
            if (going && rest > 0 && RecordFile::countFor(total, int(kLength)) > total / kLength)
                visit(record + 1, bytes.sliced(got - rest, rest));
            // The file is read to its end even when the visit stopped early:
            // a read error anywhere in it means no records.
            return file.error() == QFileDevice::NoError;
        }
    }
}

} // namespace

QStringList ReadAccountNumbers(CommonDiskRoutines& disk)
{
    const QString fileName = name(CustomerRecord::kFileName);
    if (!disk.FileExistsOrRestore(fileName))
        return {};
    return ReadAccountNumbersAt(disk.Resolve(fileName));
}

QStringList ReadAccountNumbersAt(const QString& path)
{
    // Only the account field of each record is decoded: the duplicate test
    // of every store and the history window's account list read the whole
    // file this way. Scanned: a fresh buffer of the whole file faulted
    // megabytes in at each reading.
    const int width = PlaceOf(kCustomerRecordFields, &CustomerRecord::AcctNo).width;
    QStringList numbers;
    numbers.reserve(
        qsizetype(RecordFile::countFor(QFileInfo(path).size(), int(CustomerRecord::kLength))));
    const bool read = scanCustomerFile(
        path, std::numeric_limits<qint64>::max(), [&](qint64, QByteArrayView record) {
            numbers.append(
                RecordReader::trimmedText(record.first(qMin<qsizetype>(width, record.size()))));
            return true;
        });
    // A file that cannot be read to its end gives no numbers, as a whole read
    // of it always did.
    return read ? numbers : QStringList();
}

QStringList AccountNumbersIn(const QByteArray& content)
{
    const qint64 count = RecordFile::countFor(content.size(), CustomerRecord::kLength);
    const int width = PlaceOf(kCustomerRecordFields, &CustomerRecord::AcctNo).width;
    QStringList numbers;
    numbers.reserve(count);
    // Trimmed as bytes where they lie, then decoded once: the padding bytes
    // (blank and NUL) are the characters TrimmedField takes off.
    const QByteArrayView bytes(content);
    for (qint64 i = 0; i < count; ++i) {
        const qsizetype at = i * CustomerRecord::kLength;
        numbers.append(
            RecordReader::trimmedText(bytes.sliced(at, qMin<qsizetype>(width, bytes.size() - at))));
    }
    return numbers;
}

QStringList ReadAccountNames(CommonDiskRoutines& disk)
{
    QStringList names;
    const QList<CustomerRecord> customers = ReadAllCustomers(disk);
    names.reserve(customers.size());
    for (const CustomerRecord& customer : customers)
        names.append(customer.displayName());
    return names;
}

bool ScanCustomers(CommonDiskRoutines& disk, qint64 limit,
                   const std::function<bool(qint64 record, QByteArrayView bytes)>& visit)
{
    const QString fileName = name(CustomerRecord::kFileName);
    if (!disk.FileExistsOrRestore(fileName))
        return true;
    return scanCustomerFile(disk.Resolve(fileName), limit, visit);
}

qint64 FindAccount(CommonDiskRoutines& disk, const QString& acctNo)
{
    const QString wanted = TrimmedField(acctNo);
    const QStringList numbers = ReadAccountNumbers(disk);
    for (qsizetype i = 0; i < numbers.size(); ++i) {
        if (numbers.at(i).compare(wanted, Qt::CaseInsensitive) == 0)
            return i + 1;
    }
    return 0;
}

qint64 ContractCount(CommonDiskRoutines& disk)
{
    return disk.RecordCount(name(ContractRecord::kFileName), ContractRecord::kLength);
}

std::optional<QByteArray> ReadCustomerFile(CommonDiskRoutines& disk)
{
    const QString fileName = name(CustomerRecord::kFileName);
    if (!disk.FileExistsOrRestore(fileName))
        return QByteArray();
    const QString path = disk.Resolve(fileName);
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return std::nullopt;
    static QByteArray kept[2];
    // The buffer only this reader holds; when a list still holds both (or
    // a copy of one), a fresh one is taken.
    QByteArray& bytes = kept[0].isDetached() || kept[0].isNull() ? kept[0] : kept[1];
    const qint64 size = file.size();
    // Room for the customers of a while: a file that grew by a record since
    // is still read into the same memory.
    if (!bytes.isDetached() || bytes.capacity() < size) {
        bytes = QByteArray();
        bytes.reserve(size + size / 16);
    }
    if (!CommonDiskRoutines::ReadOpenFile(file, bytes))
        return std::nullopt;
    return bytes;
}

ContractRecord ReadContract(CommonDiskRoutines& disk, qint64 n, QDate today)
{
    const auto bytes =
        readRecord(disk, name(ContractRecord::kFileName), ContractRecord::kLength, n);
    return bytes ? ContractRecord::fromBytes(*bytes) : ContractRecord::defaults(today);
}

QList<ContractRecord> ReadAllContracts(CommonDiskRoutines& disk)
{
    return readAll<ContractRecord>(disk);
}

CycleRecord ReadCycle(CommonDiskRoutines& disk, qint64 n)
{
    const auto bytes = readRecord(disk, name(CycleRecord::kFileName), CycleRecord::kLength, n);
    return bytes ? CycleRecord::fromBytes(*bytes) : CycleRecord::defaults();
}

} // namespace CustomerFiles
