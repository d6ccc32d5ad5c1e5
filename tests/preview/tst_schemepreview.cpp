#include <QTest>
class tst_SchemePreview : public QObject
{
    Q_OBJECT
};
QTEST_MAIN(tst_SchemePreview)
#include "tst_schemepreview.moc"
