// SPDX-FileCopyrightText: 2026 Quillfen
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QFile>
#include <QRegularExpression>
#include <QTest>
#include <QXmlStreamReader>

// One term per concept in each translation: every text of every window comes from the .ts
// files, so a variant that creeps into one of them is found here, with its source text.
class tst_Glossary : public QObject
{
    Q_OBJECT
private slots:
    void oneTermPerConcept_data();
    void oneTermPerConcept();
};

namespace {
struct Message
{
    QString source;
    QString translation;
};

QList<Message> messagesOf(const QString &path)
{
    QList<Message> messages;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(path));
    QXmlStreamReader xml(&file);
    Message message;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("source")) {
            message.source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            message.translation = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            messages << message;
        }
    }
    if (xml.hasError())
        qFatal("%s: %s", qPrintable(path), qPrintable(xml.errorString()));
    return messages;
}
} // namespace

void tst_Glossary::oneTermPerConcept_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("term"); // the one the translation uses
    QTest::addColumn<QString>("variants"); // a pattern of the others
    // German: the light reflectance value is "HBW", never the English abbreviation or the word
    // written out beside it.
    QTest::newRow("de: light reflectance value") << "de"
                                                 << "HBW"
                                                 << "\\bLRV\\b|Hellbezugswert";
    // French: "la LRV" (la valeur de réflectance lumineuse), never masculine.
    QTest::newRow("fr: light reflectance value, feminine")
        << "fr"
        << "la LRV"
        << "\\b(un|le|du|au|ce|quel)\\s+LRV\\b|d[’']un\\s+LRV\\b|LRV\\s+(mesuré|estimé|supérieur|"
           "inférieur)\\b";
}

void tst_Glossary::oneTermPerConcept()
{
    QFETCH(QString, language);
    QFETCH(QString, term);
    QFETCH(QString, variants);
    const QRegularExpression other(variants, QRegularExpression::UseUnicodePropertiesOption);
    QVERIFY(other.isValid());
    QStringList found;
    const QList<Message> messages
        = messagesOf(QStringLiteral(TRANSLATIONS_DIR "/tintara_%1.ts").arg(language));
    QVERIFY(messages.size() > 100);
    for (const Message &message : messages) {
        if (other.match(message.translation).hasMatch())
            found << message.source + QStringLiteral(" => ") + message.translation;
    }
    QVERIFY2(
        found.isEmpty(), qPrintable(QStringLiteral("not \"%1\":\n").arg(term) + found.join(u'\n')));
}

QTEST_APPLESS_MAIN(tst_Glossary)
#include "tst_glossary.moc"
