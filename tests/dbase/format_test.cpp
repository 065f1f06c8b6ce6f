/*
 * Checks the dBASE reader and writer byte by byte. Serialized tables are compared with fixed
 * bytes, read back by the parser and, outside Windows, by an independent Python reader. In the
 * other direction, foreignTable() builds a small file in a foreign style, patched() damages or
 * alters single bytes of it, and parse() must either deliver the right values or refuse with a
 * reason. The last test covers the lookup of optional and required fields.
 */
#include "dbase/field_lookup.h"
#include "dbase/format.h"
#include "support/sandbox.h"
#include "support/tables.h"

#include <QProcess>
#include <QTest>

using namespace dbase;
using namespace support;

namespace {

/// A table as another program might write it: no reserved area, no offsets, garbage behind the
/// name, two spare bytes in the record and no end mark. Its one field is "SÄTZE".
QByteArray foreignTable(char type, const QByteArray& value, char codePage = 0, char umlaut = '\xC4')
{
    // The file header and the one field descriptor take 32 bytes each. The header length is
    // therefore 65, with the terminator at offset 64 and the first record at offset 65.
    QByteArray bytes(64, '\0');
    bytes[0] = '\x83';
    bytes[4] = 1;
    bytes[8] = 65;
    // The record length counts the deletion mark, the value and the two spare bytes: "abc" gives
    // 6. Only the low byte is written, so values have to stay short.
    bytes[10] = char(1 + value.size() + 2);
    bytes[28] = 1;
    bytes[29] = codePage;
    // The length is given explicitly because the name contains a NUL, at which a plain literal
    // would end and lose the garbage behind it.
    bytes.replace(32, 11, QByteArray("S?TZE\0junk!", 11).replace('?', umlaut));
    bytes[43] = type;
    bytes[48] = char(value.size());
    return bytes + "\x0D " + value + "xx";
}

// The bytes arrive by value, so the caller's array stays intact and one good table can serve
// several rows. The patch overwrites as many bytes as it has and does not shift the rest.
QByteArray patched(QByteArray bytes, int offset, const QByteArray& patch)
{
    return bytes.replace(offset, patch.size(), patch);
}

} // namespace

class FormatTest : public QObject {
    Q_OBJECT

private slots:
    void writesOurDialect()
    {
        Table table({Field::text("Name", 5), Field::number("Sätze", 3), Field::logical("akt")});
        table.append({"Jörg €", -12, true});
        table.append({"", 1000});

        const QByteArray bytes = serialize(table);
        QCOMPARE(bytes[0], '\x30');
        // Two records, then header length 0x0188 and record length 10, low byte first. The header
        // is 32 + 3 * 32 + 1 + 263 = 392; the record is 1 + 5 + 3 + 1 = 10.
        QCOMPARE(bytes.mid(4, 8), QByteArray::fromHex("02000000 8801 0a00"));
        QCOMPARE(bytes[29], '\x03');
        // The second descriptor starts at 64. Its name is upper case and filled to 11 bytes, and
        // its field starts at offset 6 in the record, behind the deletion mark and the five
        // characters of the name.
        QCOMPARE(bytes.mid(64, 18), QByteArray("S\xC4TZE\0\0\0\0\0\0N\6\0\0\0\3\0", 18));
        // "Jörg €" is cut to five characters, 1000 does not fit into three digits and becomes
        // asterisks, and the value left out for the logical field is a blank.
        QCOMPARE(bytes.mid(128), "\x0D" + QByteArray(263, '\0') + " J\xF6rg -12T      *** \x1A");
        QCOMPARE(headerLength(Table(std::vector(48, Field::logical("x")))), 1832);
    }

    void anIndependentReaderReadsIt()
    {
#ifdef Q_OS_WIN
        QSKIP("The independent reader is a Debian package.");
#endif
        const Sandbox sandbox;
        Table table(
            {Field::text("Name", 9), Field::number("Sätze", 3), Field::logical("akt"), Field::date("am")});
        table.append({"Müßig €", -7, true, QDate(2026, 3, 1)});
        // The reader skips deleted records by default, so "Fort" must not turn up in its output.
        table.markDeleted(table.append({"Fort", 1, false}));
        putTable("t.dbf", table);

        QProcess python;
        // UTF-8 mode fixes the encoding of the output, which QString also decodes as UTF-8;
        // otherwise the umlauts would depend on the locale.
        python.start("/usr/bin/python3",
                     {"-X", "utf8", "-c", "import dbfread; print([dict(r) for r in dbfread.DBF('t.dbf')])"});
        QVERIFY(python.waitForFinished());
        QCOMPARE(QString(python.readAllStandardOutput()).trimmed(),
                 "[{'NAME': 'Müßig €', 'SÄTZE': -7, 'AKT': True, 'AM': datetime.date(2026, 3, 1)}]");
    }

    void readsNumbersAndLogicals_data()
    {
        QTest::addColumn<char>("type");
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<int>("number");
        QTest::addColumn<bool>("flag");
        QTest::newRow("negative") << 'N' << QByteArray(" -31") << -31 << false;
        QTest::newRow("blank") << 'N' << QByteArray("   ") << 0 << false;
        // The literal is split because "\012" would be read as one octal escape, a line feed,
        // instead of a NUL followed by 12.
        QTest::newRow("NUL padded") << 'N'
                                    << QByteArray("\0"
                                                  "12\0",
                                                  4)
                                    << 12 << false;
        QTest::newRow("asterisks") << 'N' << QByteArray("***") << 0 << false;
        QTest::newRow("lone point") << 'N' << QByteArray("  . ") << 0 << false;
        // The fraction is cut off, not rounded: 7,90 gives 7.
        QTest::newRow("decimal comma") << 'N' << QByteArray(" 7,90") << 7 << false;
        // Twenty nines exceed an int and are held at its largest value.
        QTest::newRow("too great") << 'N' << QByteArray(20, '9') << 2147483647 << false;
        // A binary number is stored low byte first, so these bytes are 0xFFFFFFFE, which is -2
        // when signed.
        QTest::newRow("binary") << 'I' << QByteArray("\xFE\xFF\xFF\xFF") << -2 << false;
        QTest::newRow("y") << 'L' << QByteArray("y") << 0 << true;
        QTest::newRow("unknown") << 'L' << QByteArray("?") << 0 << false;
    }

    void readsNumbersAndLogicals()
    {
        QFETCH(char, type);
        QFETCH(QByteArray, stored);
        const Result<Table> table = parse(foreignTable(type, stored), "t.dbf");
        QVERIFY(table);
        // The lookup ignores case, umlauts included: "Sätze" finds "SÄTZE".
        QVERIFY(table->column(u"Sätze"));
        QTEST((*table)[0].number(table->column(u"Sätze")), "number");
        QTEST((*table)[0].flag(table->column(u"Sätze")), "flag");
    }

    void readsEveryCodePage()
    {
        const auto textOf = [](const QByteArray& bytes) {
            const Table table = *parse(bytes, "t.dbf");
            return table[0].text(table.column(u"sätze"));
        };
        // Code page 0 is read as Windows-1252. The NUL comes back as a space, and trailing spaces
        // are kept.
        QCOMPARE(textOf(foreignTable('C', QByteArray("\xFC\x8A\0 ", 4))), "üŠ  ");
        // The same two bytes give "ü¢" under code page 1 and "üø" under code page 2. The field
        // name is decoded with the page as well, hence the other byte for its umlaut.
        QCOMPARE(textOf(foreignTable('C', "\x81\x9B", 0x01, '\x8E')), "ü¢");
        QCOMPARE(textOf(foreignTable('C', "\x81\x9B", 0x02, '\x8E')), "üø");
    }

    void aCopyKeepsUnknownFieldsAndDeletedMarks()
    {
        // These bytes include a NUL and the end mark character; decoding them as text on the way
        // would change them.
        const QByteArray memo("\x81\0\x1A\xFF", 4);
        // Offset 65 is the deletion mark of the first record.
        Table table = *parse(patched(foreignTable('M', memo, 0x02, '\x8E'), 65, "*"), "t.dbf");
        table.addField(Field::number("big", 1));
        table.append({"", 3});

        const Table copy = *parse(serialize(table), "copy.dbf");
        QCOMPARE(layoutOf(copy), "SÄTZE M4, BIG N1");
        QCOMPARE(copy[0].bytes(copy.column(u"Sätze")).toByteArray(), memo);
        // The first record existed before the field was added, so its new field is blank.
        QCOMPARE(recordsOf(copy, {"big"}), QStringList({"", "3"}));
        QVERIFY(copy[0].isDeleted());
        QVERIFY(!copy[1].isDeleted());
    }

    void refusesBadInput_data()
    {
        const QByteArray good = foreignTable('C', "abc");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("reason");
        QTest::newRow("empty") << QByteArray() << "leer";
        QTest::newRow("other format") << QByteArray(99, 'P') << "keine dBASE";
        // The count is read without a sign; taken as -1 it could slip past a check for too few
        // data.
        QTest::newRow("four billion records") << patched(good, 4, "\xFF\xFF\xFF\xFF") << "unvollständig";
        QTest::newRow("data inside header") << patched(good, 8, "\x05") << "Tabellenkopf";
        // A record of 2 bytes cannot hold the mark and the three characters of the field.
        QTest::newRow("record too short") << patched(good, 10, "\x02") << "Tabellenkopf";
        QTest::newRow("no terminator") << patched(good, 64, "x") << "Tabellenkopf";
        // The terminator stands where the first descriptor would begin.
        QTest::newRow("no fields") << patched(good, 32, "\x0D") << "Tabellenkopf";
    }

    void refusesBadInput()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, reason);
        const Result<Table> table = parse(bytes, "t.dbf");
        QVERIFY(!table);
        QCOMPARE(table.failure().file, "t.dbf");
        QVERIFY2(table.failure().reason.contains(reason), qPrintable(table.failure().reason));
    }

    void neverReturnsHalfATable()
    {
        // Only the end mark is cut off, and the table must still be readable. The header of 328
        // bytes and two records of 9 leave 346 bytes, and every shorter piece must be refused.
        const QByteArray whole = serialize(makeTable("Name C8", {"Anna", "Berta"})).chopped(1);
        QVERIFY(parse(whole, "t.dbf"));
        for (qsizetype length = 0; length < whole.size(); ++length)
            QVERIFY(!parse(whole.left(length), "t.dbf"));
    }

    void namesTheFirstMissingField()
    {
        const Table table = *parse(foreignTable('C', "abc"), "t.dbf");
        FieldLookup fields(table);
        // A missing optional field reads as empty text and records no failure.
        QCOMPARE(table[0].text(fields.optional(u"Verein")), "");
        QVERIFY(!fields.failure());
        // Two required fields are missing, but the failure keeps the first one.
        fields.required(u"Nr_a");
        fields.required(u"Nr_b");
        QCOMPARE(fields.failure()->message(), "t.dbf: Das Feld 'Nr_a' fehlt.");
    }
};

QTEST_GUILESS_MAIN(FormatTest)
#include "format_test.moc"
