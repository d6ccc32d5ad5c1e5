// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#include "color/conversions.h"

#include <QTest>

using namespace tintara::color;

// Each slot ending in _data builds a table, and Qt Test runs the slot of the same name without
// _data once for each row of that table. Slots with no table check fixed cases.
class tst_Conversions : public QObject
{
    Q_OBJECT
private slots:
    void digToHex_data();
    void digToHex();
    void convertHex_data();
    void convertHex();
    void everyComponentSurvivesTheRoundTrip();
    void numericValue_data();
    void numericValue();
    void toIntegerRoundsHalvesAwayFromZero();
    void intensity_data();
    void intensity();
};

// The rows expect DigToHex to turn decimal text into two upper-case hex digits. A value under 16
// gets a leading zero, and text with no number reads as 0. Anything outside 0..255 is held to the
// nearer end, so 256 and 999 both give FF and -5 gives 00.
void tst_Conversions::digToHex_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("hex");
    QTest::newRow("zero") << "0"
                          << "00";
    QTest::newRow("empty text counts 0") << ""
                                         << "00";
    QTest::newRow("one digit gets a leading zero") << "9"
                                                   << "09";
    QTest::newRow("ten") << "10"
                         << "0A";
    QTest::newRow("128") << "128"
                         << "80";
    QTest::newRow("255") << "255"
                         << "FF";
    QTest::newRow("leading zeros") << "007"
                                   << "07";
    QTest::newRow("no number counts 0") << "abc"
                                        << "00";
    QTest::newRow("above 255 is held at FF") << "300"
                                             << "FF";
    QTest::newRow("256 is held at FF") << "256"
                                       << "FF";
    QTest::newRow("999 is held at FF") << "999"
                                       << "FF";
    QTest::newRow("negative is held at 00") << "-5"
                                            << "00";
}

// QFETCH must use the same type and name that addColumn declared for the column; otherwise Qt Test
// stops on that row.
void tst_Conversions::digToHex()
{
    QFETCH(QString, text);
    QFETCH(QString, hex);
    QCOMPARE(DigToHex(text), hex);
}

// This is the reverse direction, from hex text in either case to decimal text. A single character
// is read as the low digit, so "F" gives 15. A character that is not hex counts 0, so "G7" gives 0
// * 16 + 7 = 7. With three characters, only the first counts, as the low digit, so "A12" gives 10.
void tst_Conversions::convertHex_data()
{
    QTest::addColumn<QString>("hex");
    QTest::addColumn<QString>("text");
    QTest::newRow("FF") << "FF"
                        << "255";
    QTest::newRow("80") << "80"
                        << "128";
    QTest::newRow("lower case") << "0a"
                                << "10";
    QTest::newRow("lone digit is the low digit") << "F"
                                                 << "15";
    QTest::newRow("empty text") << ""
                                << "0";
    QTest::newRow("ff") << "ff"
                        << "255";
    QTest::newRow("mixed case") << "fF"
                                << "255";
    QTest::newRow("non-hex characters count 0") << "G7"
                                                << "7";
    QTest::newRow("three characters: first is the low digit") << "A12"
                                                              << "10";
}

void tst_Conversions::convertHex()
{
    QFETCH(QString, hex);
    QFETCH(QString, text);
    QCOMPARE(ConvertHex(hex), text);
}

// The loop covers all 256 component values. The round trip must give back the text it started
// from, without the leading zero DigToHex adds, so 9 goes to "09" and back to "9".
void tst_Conversions::everyComponentSurvivesTheRoundTrip()
{
    for (int n = 0; n <= 255; ++n) {
        const QString text = QString::number(n);
        QCOMPARE(ConvertHex(DigToHex(text)), text);
    }
}

// numericValue reads the leading number of a text as a double and accepts a sign and a decimal
// point. Trailing letters are ignored, so "12abc" is 12. A text with no leading number, such as
// "abc" or a lone "-", gives 0.
void tst_Conversions::numericValue_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("value");
    QTest::newRow("digits") << "128" << 128.0;
    QTest::newRow("leading zeros") << "007" << 7.0;
    QTest::newRow("empty") << "" << 0.0;
    QTest::newRow("letters only") << "abc" << 0.0;
    QTest::newRow("leading number of a longer text") << "12abc" << 12.0;
    QTest::newRow("decimal point") << "7.5" << 7.5;
    QTest::newRow("sign") << "-3" << -3.0;
    QTest::newRow("lone sign") << "-" << 0.0;
}

// The call is qualified because the slot's own name, numericValue, would otherwise hide the
// library function inside this member.
void tst_Conversions::numericValue()
{
    QFETCH(QString, text);
    QFETCH(double, value);
    QCOMPARE(tintara::color::numericValue(text), value);
}

void tst_Conversions::toIntegerRoundsHalvesAwayFromZero()
{
    // 57.735 is the pure red percent from the intensity rows below, so their expected 58 depends
    // on this rounding.
    QCOMPARE(toInteger(57.735), 58);
    QCOMPARE(toInteger(2.5), 3);
    QCOMPARE(toInteger(-2.5), -3);
    QCOMPARE(toInteger(2.49), 2);
    // 255 / 400 * 400 falls a hair below 255; it must still come out as 255.
    QCOMPARE(toInteger(255.0 / 400 * 400), 255);
    QCOMPARE(toInteger(std::numeric_limits<double>::infinity()), INT_MAX);
    QCOMPARE(toInteger(std::numeric_limits<double>::quiet_NaN()), 0);
}

// intensity takes three decimal component texts and returns a whole percent. Each row name carries
// the unrounded figure, so the rows also check the rounding: 50.196 gives 50 and 99.6 gives 100.
void tst_Conversions::intensity_data()
{
    QTest::addColumn<QStringList>("components");
    QTest::addColumn<int>("percent");
    QTest::newRow("white") << QStringList {"255", "255", "255"} << 100;
    QTest::newRow("black") << QStringList {"0", "0", "0"} << 0;
    QTest::newRow("dark gray") << QStringList {"51", "51", "51"} << 20;
    QTest::newRow("middle gray 50.196") << QStringList {"128", "128", "128"} << 50;
    QTest::newRow("pure red 57.735 rounds up") << QStringList {"255", "0", "0"} << 58;
    QTest::newRow("254 gray 99.6 rounds up") << QStringList {"254", "254", "254"} << 100;
    QTest::newRow("empty fields count 0") << QStringList {"", "", ""} << 0;
}

// The components travel as a three-item list so that one column can hold them. Empty texts count
// as 0, as they do in numericValue.
void tst_Conversions::intensity()
{
    QFETCH(QStringList, components);
    QFETCH(int, percent);
    // The namespace is spelled out for the same reason as in numericValue: the slot's name would
    // hide the function.
    QCOMPARE(tintara::color::intensity(components[0], components[1], components[2]), percent);
}

QTEST_APPLESS_MAIN(tst_Conversions)
#include "tst_conversions.moc"
