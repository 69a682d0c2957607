/*
 * Drives the identity document panel and its abbreviation window through their real widgets and
 * checks what the getters hand back. Each test builds its own panel, fills it with SetDados or by
 * setting the widgets directly, then reads the number, body and state. The window is modal, so the
 * click that opens it returns only after it has closed. QuandoAbrirOutroOrgao must therefore be
 * called before that click: its timer answers the window from inside the window's own event loop.
 */
#include "shell/validadores/FrmValRG_OutroOrgao.h"
#include "shell/validadores/ValidadorRG.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>

#include <functional>

#include <gtest/gtest.h>

namespace {

// Answers the abbreviation window once it is up.
void QuandoAbrirOutroOrgao(std::function<void(TFrmValRG_OutroOrgao&)> p_Acao)
{
    // On the heap, because this function returns before the window exists and the timer has to go
    // on ticking until then.
    auto* timer = new QTimer;
    QObject::connect(timer, &QTimer::timeout, [timer, p_Acao] {
        // Null while no modal window is up or when it is of another class; the timer then simply
        // tries again 10 ms later.
        auto* j = qobject_cast<TFrmValRG_OutroOrgao*>(QApplication::activeModalWidget());
        if (!j)
            return;
        // Stopped before the action runs, so no later tick can answer the window twice. The
        // deletion is deferred because this lambda, with its copy of p_Acao, belongs to the
        // timer's connection and is still running.
        timer->stop();
        timer->deleteLater();
        p_Acao(*j);
    });
    timer->start(10);
}

TEST(ValidadorRGTest, ListaDeOrgaosOrdenadaComSeusCodigos)
{
    TPnlValidadorRG rg;
    QComboBox* emissor = rg.findChild<QComboBox*>(QStringLiteral("ComboBoxEmissor"));
    ASSERT_NE(emissor, nullptr);
    ASSERT_EQ(emissor->count(), 39);
    // Strictly less, so two equal items fail as well as two out of order.
    for (int i = 1; i < emissor->count(); ++i)
        EXPECT_LT(emissor->itemText(i - 1).compare(emissor->itemText(i), Qt::CaseInsensitive), 0) << i;
    EXPECT_EQ(emissor->itemText(0), QStringLiteral("CBM - Corpo de Bombeiros"));
    // A new panel has no body chosen: both getters are empty although the list has an item 0.
    EXPECT_EQ(rg.GetCodigo_Orgao(), QString());
    EXPECT_EQ(rg.GetSigla_Orgao(), QString());

    struct Caso {
        const char* sigla;
        const char* codigo;
    } casos[] = {{"SSP", "01"}, {"SEJUSP", "90"}, {"MD", "93"}, {"SE/DPMAF", "05"}, {"CORE", "25"}, {"OUTROS", "99"}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.sigla);
        // The blanks around the number are dropped: " 123 " is read back as "123".
        rg.SetDados(QStringLiteral(" 123 "), QString::fromLatin1(c.sigla), QStringLiteral("SP"), false);
        EXPECT_EQ(rg.GetSigla_Orgao(), QString::fromLatin1(c.sigla));
        EXPECT_EQ(rg.GetCodigo_Orgao(), QString::fromLatin1(c.codigo));
        EXPECT_EQ(rg.GetNumero_Doc(), QStringLiteral("123"));
        EXPECT_EQ(rg.GetUF(), QStringLiteral("SP"));
    }

    QComboBox* uf = rg.findChild<QComboBox*>(QStringLiteral("ComboBoxUF"));
    ASSERT_NE(uf, nullptr);
    // The "**" item plus the 27 federative units, which puts TO at index 27.
    EXPECT_EQ(uf->count(), 28);
    EXPECT_EQ(uf->itemText(0), QStringLiteral("**"));
    EXPECT_EQ(uf->itemText(27), QStringLiteral("TO"));
}

TEST(ValidadorRGTest, SiglaForaDaListaFicaSobOutros)
{
    TPnlValidadorRG rg;
    // IFP is no item of the list, so the panel shows OUTROS with its code 99 but keeps IFP as the
    // abbreviation.
    rg.SetDados(QStringLiteral("12.345.678-9"), QStringLiteral("IFP"), QStringLiteral("RJ"), false);
    EXPECT_TRUE(rg.ComboBoxEmissor()->currentText().startsWith(QStringLiteral("OUTROS - ")));
    EXPECT_EQ(rg.GetSigla_Orgao(), QStringLiteral("IFP"));
    EXPECT_EQ(rg.GetCodigo_Orgao(), QStringLiteral("99"));
    EXPECT_TRUE(rg.ButtonOutroOrgao()->isEnabled());
    EXPECT_TRUE(rg.DocumentoValido(false));

    // Another body chosen: its own abbreviation again, and the button off.
    rg.ComboBoxEmissor()->setCurrentIndex(rg.ComboBoxEmissor()->findText(QStringLiteral("CRM - "), Qt::MatchStartsWith));
    EXPECT_EQ(rg.GetSigla_Orgao(), QStringLiteral("CRM"));
    EXPECT_FALSE(rg.ButtonOutroOrgao()->isEnabled());
}

TEST(ValidadorRGTest, SemSiglaComCompatibilidadePreencheSoONumero)
{
    TPnlValidadorRG rg;
    // With the last argument true and no abbreviation, the whole text stays in the number;
    // "SSP/SP" is not split off into body and state.
    rg.SetDados(QStringLiteral("4.567.890 SSP/SP"), QString(), QString(), true);
    EXPECT_EQ(rg.GetNumero_Doc(), QStringLiteral("4.567.890 SSP/SP"));
    EXPECT_EQ(rg.GetCodigo_Orgao(), QString());
    EXPECT_EQ(rg.GetUF(), QString());

    // Fills every part first, so that the next call, with the last argument false, is seen to
    // clear them all and to drop its own number too.
    rg.SetDados(QStringLiteral("1"), QStringLiteral("SSP"), QStringLiteral("SP"), false);
    rg.SetDados(QStringLiteral("4.567.890"), QString(), QString(), false);
    EXPECT_EQ(rg.GetNumero_Doc(), QString());
    EXPECT_EQ(rg.GetCodigo_Orgao(), QString());
    EXPECT_EQ(rg.GetSigla_Orgao(), QString());
    EXPECT_EQ(rg.GetUF(), QString());
}

TEST(ValidadorRGTest, DocumentoValidoPelasTresPartes)
{
    // A number needs both body and state, whatever podeSerNulo says. A blank number passes only
    // with podeSerNulo, and then even with body and state chosen.
    struct Caso {
        const char* numero;
        const char* sigla;  // nullptr: no body chosen
        const char* uf;     // nullptr: no state chosen
        bool podeSerNulo;
        bool valido;
    } casos[] = {
        {"", nullptr, nullptr, false, false},
        {"", nullptr, nullptr, true, true},
        {"123", "SSP", "SP", false, true},
        {"123", "SSP", nullptr, false, false},
        {"123", "SSP", nullptr, true, false},
        {"123", nullptr, "SP", true, false},
        // Blanks are no number.
        {"   ", "SSP", "SP", false, false},
        {"   ", "SSP", "SP", true, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.numero) + "/" + (c.sigla ? c.sigla : "-") + "/" + (c.uf ? c.uf : "-") +
                     (c.podeSerNulo ? " nulo" : ""));
        TPnlValidadorRG rg;
        rg.TextEditRG()->setText(QString::fromLatin1(c.numero));
        // A null leaves the combo as a new panel has it, with nothing chosen. The " - " keeps an
        // abbreviation from matching a longer one that begins with it.
        if (c.sigla)
            rg.ComboBoxEmissor()->setCurrentIndex(
                rg.ComboBoxEmissor()->findText(QString::fromLatin1(c.sigla) + " - ", Qt::MatchStartsWith));
        if (c.uf)
            rg.ComboBoxUF()->setCurrentIndex(rg.ComboBoxUF()->findText(QString::fromLatin1(c.uf)));
        EXPECT_EQ(rg.DocumentoValido(c.podeSerNulo), c.valido);
    }
}

TEST(ValidadorRGTest, TeclaDeleteLimpaOsCombos)
{
    TPnlValidadorRG rg;
    rg.SetDados(QStringLiteral("1"), QStringLiteral("SSP"), QStringLiteral("SP"), false);
    for (QComboBox* combo : {rg.ComboBoxEmissor(), rg.ComboBoxUF()}) {
        EXPECT_EQ(combo->toolTip(), QStringLiteral("Pressione  [Delete]  para limpar o campo"));
        // sendEvent delivers the key at once to the combo, so the panel needs neither to be shown
        // nor to have the focus.
        QKeyEvent tecla(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
        QApplication::sendEvent(combo, &tecla);
        EXPECT_EQ(combo->currentIndex(), -1);
    }
    EXPECT_EQ(rg.GetCodigo_Orgao(), QString());
    EXPECT_EQ(rg.GetUF(), QString());
}

TEST(ValidadorRGTest, JanelaDeOutroOrgao)
{
    TPnlValidadorRG rg;
    // Starts under OUTROS because the button is off for a listed body, and click() does nothing on
    // a disabled button.
    rg.SetDados(QStringLiteral("1"), QStringLiteral("OUTROS"), QStringLiteral("PR"), false);
    // The cases share one panel and depend on their order: cancelling XYZ must leave the IFP of
    // the case before it. The "oab" case comes last because it selects a listed body, which turns
    // the button off.
    struct Caso {
        const char* digitado;
        bool confirma;
        const char* sigla;
        const char* inicioItem;
    } casos[] = {
        {"IFP", true, "IFP", "OUTROS - "},
        {"XYZ", false, "IFP", "OUTROS - "},      // Cancelar changes nothing
        {"OUTROS", true, "OUTROS", "OUTROS - "},
        {"", true, "OUTROS", "OUTROS - "},
        {"oab", true, "OAB", "OAB - "},          // typed in upper case; a listed body is chosen
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.digitado);
        QString recebido, titulo;
        QuandoAbrirOutroOrgao([&](TFrmValRG_OutroOrgao& j) {
            titulo = j.windowTitle();
            recebido = j.TxtSiglaOrgao->text();
            j.TxtSiglaOrgao->clear();
            // Sent as key presses rather than by setText, so that the field's keyboard handling
            // takes part and "oab" arrives as OAB.
            for (const QChar ch : QString::fromLatin1(c.digitado)) {
                QKeyEvent k(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
                QApplication::sendEvent(j.TxtSiglaOrgao, &k);
            }
            (c.confirma ? j.BtnOk : j.BtnCancelar)->click();
        });
        // Returns once the lambda above has closed the window, so titulo is already filled and the
        // captured references are still alive.
        rg.ButtonOutroOrgao()->click();
        EXPECT_EQ(titulo, QStringLiteral("Sigla - Outro Órgão Emissor"));
        EXPECT_EQ(rg.GetSigla_Orgao(), QString::fromLatin1(c.sigla));
        EXPECT_TRUE(rg.ComboBoxEmissor()->currentText().startsWith(QString::fromLatin1(c.inicioItem)));
    }
    // The window opened with the abbreviation stored.
    rg.SetDados(QStringLiteral("1"), QStringLiteral("IFP"), QStringLiteral("PR"), false);
    QString recebido;
    QuandoAbrirOutroOrgao([&](TFrmValRG_OutroOrgao& j) {
        recebido = j.TxtSiglaOrgao->text();
        EXPECT_EQ(j.TxtSiglaOrgao->maxLength(), 6);
        j.BtnCancelar->click();
    });
    rg.ButtonOutroOrgaoClick();
    EXPECT_EQ(recebido, QStringLiteral("IFP"));
}

}  // namespace
