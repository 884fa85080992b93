// The version record of the built zantoro.exe, read as Windows reads it (Explorer's Properties, the installed
// apps list): its numbers and every text field. The expected texts are formed here from the project's version,
// independently of the build's own formatting.
#include <QTest>

#include <windows.h>

#include <string>
#include <vector>

namespace {

// zantoro.exe, which the build puts one folder above the tests.
std::wstring programPath()
{
    // GetModuleFileNameW returns the number of characters it copied, so this resize trims the
    // buffer to the running test's own path.
    std::wstring path(MAX_PATH, L'\0');
    path.resize(GetModuleFileNameW(nullptr, path.data(), MAX_PATH));
    // The first cut drops the test executable's file name and the second drops its folder. For
    // example, C:\b\tests\t.exe becomes C:\b\tests, then C:\b, and the function returns
    // C:\b\zantoro.exe.
    path.resize(path.find_last_of(L'\\'));
    path.resize(path.find_last_of(L'\\'));
    return path + L"\\zantoro.exe";
}

QString formatted(const wchar_t* format, int a, int b, int c)
{
    // A 64-character buffer holds three formatted ints and their separators.
    wchar_t text[64];
    swprintf(text, 64, format, a, b, c);
    return QString::fromWCharArray(text);
}

} // namespace

class VersionRecordTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase();
    void numbers();
    void texts_data();
    void texts();

  private:
    // The whole version resource, read once in initTestCase and then queried by numbers and texts.
    std::vector<char> record_;
};

void VersionRecordTest::initTestCase()
{
    const std::wstring path = programPath();
    DWORD unused = 0;
    // A size of 0 means the file has no version resource or could not be read. In that case
    // QVERIFY2 ends initTestCase, and QTest then skips every test in the class.
    const DWORD size = GetFileVersionInfoSizeW(path.c_str(), &unused);
    QVERIFY2(size > 0, qPrintable(QStringLiteral("no version record in ") + QString::fromStdWString(path)));
    record_.resize(size);
    QVERIFY(GetFileVersionInfoW(path.c_str(), 0, size, record_.data()));
}

void VersionRecordTest::numbers()
{
    VS_FIXEDFILEINFO* fixed = nullptr;
    UINT length = 0;
    // The root path "\" returns a pointer into record_ at the fixed-size block; length gives its
    // size in bytes.
    QVERIFY(VerQueryValueW(record_.data(), L"\\", reinterpret_cast<void**>(&fixed), &length));
    QVERIFY(length >= sizeof(VS_FIXEDFILEINFO));
    QCOMPARE(fixed->dwSignature, DWORD(0xFEEF04BD));
    // major.minor.0.revision
    const DWORD high = MAKELONG(ZANTORO_VERSION_MINOR, ZANTORO_VERSION_MAJOR);
    const DWORD low = MAKELONG(ZANTORO_VERSION_PATCH, 0);
    QCOMPARE(fixed->dwFileVersionMS, high);
    QCOMPARE(fixed->dwFileVersionLS, low);
    QCOMPARE(fixed->dwProductVersionMS, high);
    QCOMPARE(fixed->dwProductVersionLS, low);
    QCOMPARE(fixed->dwFileType, DWORD(VFT_APP));
}

void VersionRecordTest::texts_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("expected");
    // The text form zero-pads the minor and patch numbers, so 2, 5 and 17 give "2.05.0017", unlike
    // the record's plain numbers.
    const QString version =
        formatted(L"%d.%02d.%04d", ZANTORO_VERSION_MAJOR, ZANTORO_VERSION_MINOR, ZANTORO_VERSION_PATCH);
    const QString title = QStringLiteral(ZANTORO_TITLE);
    const QString publisher = QStringLiteral(ZANTORO_PUBLISHER);
    QTest::newRow("FileVersion") << "FileVersion" << version;
    QTest::newRow("ProductVersion") << "ProductVersion" << version;
    QTest::newRow("ProductName") << "ProductName" << title;
    QTest::newRow("InternalName") << "InternalName" << title;
    QTest::newRow("OriginalFilename") << "OriginalFilename"
                                      << "zantoro.exe";
    QTest::newRow("CompanyName") << "CompanyName" << publisher;
    QTest::newRow("FileDescription") << "FileDescription" << title + " - " + ZANTORO_DESCRIPTION;
    QTest::newRow("LegalCopyright") << "LegalCopyright"
                                    << "Copyright 2026 " + publisher;
}

void VersionRecordTest::texts()
{
    QFETCH(QString, field);
    QFETCH(QString, expected);
    // US English, Unicode: the one language the record has.
    const std::wstring key = L"\\StringFileInfo\\040904B0\\" + field.toStdWString();
    wchar_t* value = nullptr;
    UINT length = 0;
    QVERIFY2(VerQueryValueW(record_.data(), key.c_str(), reinterpret_cast<void**>(&value), &length),
             qPrintable(field + " is missing"));
    // value points into record_ and is read up to its terminating null.
    QCOMPARE(QString::fromWCharArray(value), expected);
}

// No QApplication is created, because these tests use only Win32 calls and QString.
QTEST_APPLESS_MAIN(VersionRecordTest)
#include "test_version_record.moc"
