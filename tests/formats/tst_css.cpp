// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#include "formats/css.h"

#include "fixture.h"

#include <QRegularExpression>
#include <QSet>
#include <QTest>

using namespace tintara;
using namespace tintara::formats;
using color::Rgb;

namespace {

// The text as a CSS parser sees it once comments are gone: a comment runs from "/*" to the
// first "*/" after it, whatever stands between.
QString withoutComments(const QString &css)
{
    QString text;
    qsizetype i = 0;
    while (i < css.size()) {
        const qsizetype open = css.indexOf(QStringLiteral("/*"), i);
        if (open < 0) {
            text += QStringView(css).sliced(i);
            break;
        }
        text += QStringView(css).sliced(i, open - i);
        const qsizetype close = css.indexOf(QStringLiteral("*/"), open + 2);
        if (close < 0)
            return text + QStringLiteral("<unclosed comment>");
        i = close + 2;
    }
    return text;
}

// A custom property's name by the CSS Syntax tokenizer: "--", then name code points only
// (ASCII letters, digits, "_", "-", and everything from U+0080 on, which excludes nothing a
// QString can hold but the lone surrogate halves UTF-8 cannot carry).
bool isCustomPropertyName(const QString &name)
{
    if (!name.startsWith(QStringLiteral("--")) || name.size() < 3)
        return false;
    for (qsizetype i = 2; i < name.size(); ++i) {
        const QChar c = name[i];
        if (c.isHighSurrogate() && i + 1 < name.size() && name[i + 1].isLowSurrogate()) {
            ++i;
            continue;
        }
        const char16_t u = c.unicode();
        const bool ascii = (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z')
            || (u >= u'0' && u <= u'9') || u == u'_' || u == u'-';
        if (!ascii && (u < 0x80 || c.isSurrogate()))
            return false;
    }
    return true;
}

Document documentOf(const QStringList &names, const QStringList &notes = {})
{
    Document document {QStringLiteral("Test"), {}};
    for (qsizetype i = 0; i < names.size(); ++i) {
        Scheme scheme;
        scheme.name = names[i];
        scheme.colors = {Rgb {int(i), 0, 0}, Rgb {0, int(i), 0}, Rgb {0, 0, int(i)}};
        scheme.notes.fill(notes.value(i));
        document.schemes.append({int(i) + 1, scheme});
    }
    return document;
}

} // namespace

// CSS custom properties: the golden files, names a style sheet can use, and notes that cannot
// break out of their comments.
class tst_Css : public QObject
{
    Q_OBJECT
private slots:
    void writerMatchesTheGoldenFiles_data();
    void writerMatchesTheGoldenFiles();
    void propertyNames_data();
    void propertyNames();
    void everyPropertyIsAValidUniqueDeclaration_data();
    void everyPropertyIsAValidUniqueDeclaration();
};

void tst_Css::writerMatchesTheGoldenFiles_data()
{
    QTest::addColumn<Document>("document");
    QTest::addColumn<QString>("golden");
    QTest::newRow("the library") << libraryDocument(fixture::library()) << "library.css";
    QTest::newRow("one scheme") << schemeDocument(fixture::library()[0]) << "demo.css";
}

void tst_Css::writerMatchesTheGoldenFiles()
{
    QFETCH(Document, document);
    QFETCH(QString, golden);
    QCOMPARE(QString::fromUtf8(writeCss(document)), QString::fromUtf8(fixture::golden(golden)));
}

void tst_Css::propertyNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("expected");
    QTest::newRow("words") << "Demo Scheme" << 1 << "demo-scheme";
    QTest::newRow("punctuation and runs of it") << "  Sun & Sand!! -- (2) " << 1 << "sun-sand-2";
    QTest::newRow("underscore stays") << "dark_mode" << 1 << "dark_mode";
    QTest::newRow("accented letters kept, lower case")
        << "CAF\u00c9 \u00c0 LA CR\u00c8ME" << 1 << "caf\u00e9-\u00e0-la-cr\u00e8me";
    QTest::newRow("decomposed accent composed") << "Cafe\u0301" << 1 << "caf\u00e9";
    QTest::newRow("combining mark without a composed form kept") << "q\u0307" << 1 << "q\u0307";
    QTest::newRow("other scripts") << "\u6771\u4eac \u041c\u043e\u0441\u043a\u0432\u0430 "
                                      "\u0627\u0644\u0642\u0627\u0647\u0631\u0629"
                                   << 1
                                   << "\u6771\u4eac-\u043c\u043e\u0441\u043a\u0432\u0430-"
                                      "\u0627\u0644\u0642\u0627\u0647\u0631\u0629";
    QTest::newRow("letter beyond the basic plane") << "\U00020000x" << 1 << "\U00020000x";
    QTest::newRow("symbols and emoji fold")
        << "\u00abNoir\u00bb \U0001F3A8 \u2013 1" << 1 << "noir-1";
    QTest::newRow("nothing but symbols") << "\u00ab*/}\u00bb" << 7 << "scheme-7";
    QTest::newRow("blank in the library") << "   " << 4 << "scheme-4";
    QTest::newRow("blank alone") << "" << 0 << "untitled";
    QTest::newRow("lone surrogate") << QString(QChar(0xD800)) + u'a' << 1 << "a";
    QTest::newRow("leading digit") << "2024 Spring" << 1 << "2024-spring";
}

void tst_Css::propertyNames()
{
    QFETCH(QString, name);
    QFETCH(int, number);
    QFETCH(QString, expected);
    Scheme scheme;
    scheme.name = name;
    QCOMPARE(cssName({number, scheme}), expected);
}

void tst_Css::everyPropertyIsAValidUniqueDeclaration_data()
{
    QTest::addColumn<Document>("document");
    QTest::newRow("the fixture library") << libraryDocument(fixture::library());
    QTest::newRow("comment ends in names and notes")
        << documentOf({QStringLiteral("a */ b"), QStringLiteral("*/}"), QStringLiteral("**/"),
                          QStringLiteral("/*/"), QStringLiteral("*")},
               {QStringLiteral("*/"), QStringLiteral("} :root { color: red; } /*"),
                   QStringLiteral("*/*/*/"), QStringLiteral("ends with a star *"),
                   QStringLiteral("line\n*/ break\r\n}")});
    // "kitchen-2" is a name of its own, so the two "kitchen"s must find others.
    QTest::newRow("names that fold alike") << documentOf({QStringLiteral("Kitchen"),
        QStringLiteral("kitchen!"), QStringLiteral("KITCHEN"), QStringLiteral("Kitchen 2")});
    QTest::newRow("names that fold to nothing")
        << documentOf({QStringLiteral("***"), QStringLiteral(""), QStringLiteral("Scheme 1")});
}

void tst_Css::everyPropertyIsAValidUniqueDeclaration()
{
    QFETCH(Document, document);
    const QString css = QString::fromUtf8(writeCss(document));
    const QString rules = withoutComments(css);
    // One :root block, nothing after it, and inside it one declaration per line.
    static const QRegularExpression shape(
        QStringLiteral("^@charset \"UTF-8\";\\s*:root \\{\\n((?:[ \\t]*(?:\\S+: #[0-9a-f]{6};)?[ "
                       "\\t]*\\n)*)\\}\\n$"));
    const QRegularExpressionMatch match = shape.match(rules);
    QVERIFY2(match.hasMatch(), qPrintable(rules));

    QSet<QString> names;
    QStringList values;
    for (const QString &line : match.captured(1).split(u'\n', Qt::SkipEmptyParts)) {
        const QString declaration = line.trimmed();
        if (declaration.isEmpty())
            continue;
        const QString name = declaration.section(QStringLiteral(": "), 0, 0);
        QVERIFY2(isCustomPropertyName(name), qPrintable(name));
        QVERIFY2(!names.contains(name), qPrintable(name + QStringLiteral(" twice")));
        names.insert(name);
        values.append(declaration.section(QStringLiteral(": "), 1).chopped(1));
    }
    QStringList expected;
    for (const NumberedScheme &scheme : document.schemes) {
        for (Role role : Roles)
            expected.append(u'#' + scheme.scheme.color(role).hex().toLower());
    }
    QCOMPARE(values, expected);
    // Every note still stands in the file, in a comment of its own.
    for (const NumberedScheme &scheme : document.schemes) {
        for (Role role : Roles) {
            const QString note = noteText(scheme.scheme, role);
            if (!note.isEmpty())
                QVERIFY2(css.contains(
                             QString(note).replace(QStringLiteral("*/"), QStringLiteral("* /"))),
                    qPrintable(note));
        }
    }
}

QTEST_APPLESS_MAIN(tst_Css)
#include "tst_css.moc"
