// Tests of the JPEG name test and the folder scan.
#include "core/folderscan.h"
#include "file_helpers.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

class TestFolderScan : public QObject
{
    Q_OBJECT
private slots:
    // Each ending is known in lower and in upper case only, and needs no dot before it.
    void jpegNameTest()
    {
        for (const char *name : {"a.jpg", "A.JPG", "a.jpe", "a.jpeg", "A.JFIF", "xjpg"})
            QVERIFY2(FolderScan::isJpegFileName(name), name);
        for (const char *name : {"a.Jpg", "a.jPeg", "a.png", "a.jpg ", "jp", ""})
            QVERIFY2(!FolderScan::isJpegFileName(name), name);
    }

    // Files come before subfolders, depth first; hidden entries, FIFOs, broken links and symlinked folders
    // stay out.
    void scanListsFilesBeforeSubfoldersDepthFirst()
    {
        QTemporaryDir dir;
        const QString root = dir.path();
        for (const char *name : {"/a.jpg", "/S2/c.jpg", "/S2/T/d.jpg", "/S1/b.jpg", "/noDot", "/.hidden.jpg",
                                 "/.private/inside.jpg"})
            Fixtures::writeText(root + name);
        QVERIFY(Fixtures::makeFifo(root + "/pipe.jpg"));
        QVERIFY(QFile::link(root, root + "/loop"));
        QVERIFY(QFile::link(root + "/missing", root + "/broken.jpg"));
        QVERIFY(QFile::link(root + "/a.jpg", root + "/alias.jpg"));
        for (const QString &given : {root, root + "/"}) {
            QStringList files{"kept"};
            QString path = given;
            FolderScan::scanFolder(files, path, "*.*", true);
            QCOMPARE(files, (QStringList{"kept", root + "/a.jpg", root + "/alias.jpg", root + "/noDot",
                                         root + "/S1/b.jpg", root + "/S2/c.jpg", root + "/S2/T/d.jpg"}));
        }
    }

    // Each level in the order of its names in lower case (where '_' and '[' come after 'Z' but before 'a'),
    // whether its names are all ASCII or not.
    void scanSortsNamesInLowerCase()
    {
        // Each in the order wanted.
        for (const QStringList &names :
             {QStringList{"[x.jpg", "_b.jpg", "a.jpg", "A1.jpg", "b.JPG", "B_.jpg", "BB.jpg"},
              QStringList{"[x.jpg", "_b.jpg", "a.jpg", "b.JPG", "Ä.jpg", "é.jpg"}}) {
            QTemporaryDir dir;
            QStringList expected;
            for (auto name = names.crbegin(); name != names.crend(); ++name)
                expected.prepend(Fixtures::writeText(dir.filePath(*name)));
            QStringList files;
            QString path = dir.path();
            FolderScan::scanFolder(files, path, "*.*", false);
            QCOMPARE(files, expected);
        }
    }

    // Names that are not UTF-8 cannot be listed; they are counted, a folder's whole content with its name.
    void countsFilesWhoseNamesAreNotUtf8()
    {
        QTemporaryDir dir;
        const QByteArray root = QFile::encodeName(dir.path());
        for (const char *folder : {"/dir\xe9", "/dir\xe9/sub", "/fine"})
            QVERIFY(::mkdir(root + folder, 0700) == 0);
        for (const char *name : {"/good.jpg", "/bad\xff\xfe.jpg", "/bad\xff.txt", "/.hidden\xff.jpg",
                                 "/dir\xe9/inner.jpg", "/dir\xe9/sub/deeper.JPG", "/fine/deep\xff.jpeg"}) {
            const int fd = ::open(root + name, O_CREAT | O_WRONLY, 0600);
            QVERIFY(fd >= 0);
            ::close(fd);
        }
        QCOMPARE(FolderScan::jpegFilesUnder(dir.path()), QStringList{dir.path() + "/good.jpg"});
        QCOMPARE(FolderScan::filesWithUnreadableNames(dir.path(), false), 1);
        QCOMPARE(FolderScan::filesWithUnreadableNames(dir.path(), true), 4);
    }
};

QTEST_GUILESS_MAIN(TestFolderScan)
#include "tst_folderscan.moc"
