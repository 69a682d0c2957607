/*
 * Drives a document-number edit with synthetic key and focus events and reads back its text, its
 * result and the messages it raised. The usual path is to choose the kind with DefineDOC_Mode,
 * fill the edit by typing or with DefineTexto, leave it with Sai, and then look at Result, Texto
 * and the recorder. The recorder is global, so it is emptied before each test, and again wherever
 * a step must count its own messages alone. The last test uses a shown window and real focus
 * changes, because a sent focus event cannot show where the focus ends up.
 */
#include "shell/validadores/QZ_ValidadorDoc.h"
#include "shell/validadores/ValidacaoDocumentos.h"
#include "tests/support/ApresentadorGravador.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>

#include <gtest/gtest.h>

namespace {

// The loop tests its condition at the end, so even Processa(0) makes one pass over pending events;
// a larger value keeps pumping for at least that many milliseconds.
void Processa(int p_Ms = 0)
{
    QElapsedTimer t;
    t.start();
    do
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    while (t.elapsed() < p_Ms);
}

// sendEvent delivers synchronously and straight to the widget, so the edit needs neither focus nor
// a visible window, and its text can be checked right after the call.
void Tecla(QWidget& w, int p_Tecla, const QString& p_Texto)
{
    QKeyEvent press(QEvent::KeyPress, p_Tecla, Qt::NoModifier, p_Texto);
    QApplication::sendEvent(&w, &press);
    QKeyEvent release(QEvent::KeyRelease, p_Tecla, Qt::NoModifier, p_Texto);
    QApplication::sendEvent(&w, &release);
}

// Builds a key code for each character: 'b' becomes Key_A + 1, while digits and ASCII punctuation
// already equal their Qt key codes. The event text keeps the original case. The letter arithmetic
// holds for A to Z, not for accented letters.
void Digita(QWidget& w, const QString& p_Texto)
{
    for (const QChar c : p_Texto)
        Tecla(w, c.isLetter() ? Qt::Key_A + (c.toUpper().unicode() - 'A') : c.unicode(), QString(c));
}

// Makes the edit run its exit check without moving the application's focus, so a refused number
// cannot be seen here to hold the focus.
void Sai(QWidget& w)
{
    QFocusEvent saida(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(&w, &saida);
}

class QZ_ValidadorDocTest : public ::testing::Test {
protected:
    void SetUp() override { Gravador().Limpa(); }
    TApresentadorGravador& Gravador() { return TApresentadorGravador::Global(); }
    QStringList Textos() const
    {
        QStringList t;
        for (const auto& m : TApresentadorGravador::Global().mensagens)
            t << m.texto;
        return t;
    }
    // Parent of the controls that the tests create with new; its destructor deletes them, so no
    // test frees its own.
    QWidget m_Pagina;
};

TEST_F(QZ_ValidadorDocTest, ControleVazioEhValidoEmTodoTipoSemMensagem)
{
    auto* v = new TQZ_ValidadorDoc(&m_Pagina);
    EXPECT_EQ(v->DOC_Mode(), moCPF);
    EXPECT_EQ(v->QZ_Label()->text(), QStringLiteral(" CPF"));
    EXPECT_EQ(v->QZ_Label()->objectName(), QStringLiteral("SubLabel"));
    for (int m = moCPF; m <= moInscricaoEstadual; ++m) {
        SCOPED_TRACE(m);
        // Gives the IBGE kind a country and a state to read. The loop also relies on the kinds
        // from moCPF to moInscricaoEstadual being consecutive values.
        v->HelpKeyword = QStringLiteral("BRASIL#SP");
        v->DefineDOC_Mode(TMode(m));
        EXPECT_TRUE(v->Texto().trimmed().isEmpty());
        Sai(*v);
        EXPECT_TRUE(v->Result());
    }
    EXPECT_TRUE(Gravador().mensagens.isEmpty()) << Textos().join('|').toStdString();
}

TEST_F(QZ_ValidadorDocTest, MascarasTamanhosEDicasDosTipos)
{
    auto* v = new TQZ_ValidadorDoc(&m_Pagina);
    // The rows share one control, so their order matters: the phone and IBGE rows expect the hint
    // of the PIS row before them, and the CNH row expects an empty one again. That row also types
    // twelve digits and expects eleven, the surplus one being dropped.
    struct Caso {
        TMode modo;
        const char* digitado;
        const char* exibido;
        const char* texto;
        const char* dica;
    } casos[] = {
        {moCPF, "52998224725", "529.982.247-25", "52998224725", ""},
        {moCNPJ, "11222333000181", "11.222.333/0001-81", "11222333000181", ""},
        {moPIS, "12345678901", "12345678901", "12345678901", "Número de Inscrição no PIS"},
        {moTelefoneComDDD, "1132345678", "(11)3234-5678", "1132345678", "Número de Inscrição no PIS"},
        {moCOD_IBGE, "355030800", "35-50308-00", "355030800", "Número de Inscrição no PIS"},
        {moCNH, "123456789012", "12345678901", "12345678901", ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.digitado);
        v->DefineDOC_Mode(c.modo);
        Gravador().Limpa();
        v->clear();
        // Typing goes in at the cursor, so it has to stand on the first mask position for the
        // digits to line up.
        v->setCursorPosition(0);
        Digita(*v, QString::fromLatin1(c.digitado));
        EXPECT_EQ(v->displayText(), QString::fromLatin1(c.exibido));
        EXPECT_EQ(v->Texto(), QString::fromLatin1(c.texto));
        EXPECT_EQ(v->toolTip(), QString::fromUtf8(c.dica));
    }
    v->DefineDOC_Mode(moChaveNFe);
    EXPECT_EQ(v->maxLength(), 44);
    EXPECT_EQ(v->width(), 365);
    EXPECT_EQ(v->toolTip(), QStringLiteral("Número da chave da Nota Fiscal Eletrônica"));
    v->DefineDOC_Mode(moCOD_IBGE);
    EXPECT_EQ(v->width(), 115);
}

TEST_F(QZ_ValidadorDocTest, MudarOTipoConfereONumeroComAMensagemDoNovoTipo)
{
    auto* v = new TQZ_ValidadorDoc(&m_Pagina);
    v->DefineTexto(QStringLiteral("12345678901"));
    EXPECT_TRUE(Gravador().mensagens.isEmpty());
    // DefineTexto alone raised nothing; the change of kind is what checks the text already there.
    // Eleven digits cannot be a CNPJ, which has fourteen. As a CNH the same text fails too:
    // 123456789 calls for check digits 00, not 01.
    v->DefineDOC_Mode(moCNPJ);
    ASSERT_EQ(Gravador().mensagens.size(), 1);
    EXPECT_EQ(Gravador().mensagens.at(0).numero, 100);
    EXPECT_EQ(Gravador().mensagens.at(0).texto, QStringLiteral("Nº de CNPJ incorreto."));
    EXPECT_FALSE(v->Result());
    // The same kind again checks nothing.
    v->DefineDOC_Mode(moCNPJ);
    EXPECT_EQ(Gravador().mensagens.size(), 1);
    v->DefineDOC_Mode(moCNH);
    ASSERT_EQ(Gravador().mensagens.size(), 2);
    EXPECT_EQ(Gravador().mensagens.at(1).numero, MSG_CNH_INCORRETA);
    EXPECT_EQ(Gravador().mensagens.at(1).texto, QStringLiteral("Nº de CNH incorreto."));
}

TEST_F(QZ_ValidadorDocTest, ConferenciaNaSaidaPorTipo)
{
    auto* v = new TQZ_ValidadorDoc(&m_Pagina);
    struct Caso {
        TMode modo;
        const char* texto;
        bool valido;
        // Zero cannot stand for "no message" because the NCM and CEST rows expect a message whose
        // number is 0.
        int numero;           // -1: no message
        const char* depois;   // the text afterwards
    } casos[] = {
        {moCPF, "52998224725", true, -1, "52998224725"},
        {moCPF, "52998224724", false, 101, "52998224724"},
        {moNB, "1234567890", false, 102, "1234567890"},
        {moTelefone, "3234567", false, 106, " 3234567"},
        {moTelefone, "32345678", true, -1, "32345678"},
        {moCEP, "1001000", false, 107, " 1001000"},
        {moCNS_CNJ, "12345", false, 108, "12345 "},
        {moNCM, "99999999", false, 0, "99999999"},
        {moCEST, "123456", false, 0, "123456 "},
        {moInscricaoEstadual, "", true, -1, ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.texto);
        v->DefineDOC_Mode(c.modo);
        v->DefineTexto(QString::fromLatin1(c.texto));
        Gravador().Limpa();
        Sai(*v);
        EXPECT_EQ(v->Result(), c.valido);
        if (c.numero < 0) {
            EXPECT_TRUE(Gravador().mensagens.isEmpty());
        } else {
            ASSERT_EQ(Gravador().mensagens.size(), 1);
            EXPECT_EQ(Gravador().mensagens.at(0).numero, c.numero);
            EXPECT_EQ(Gravador().mensagens.at(0).flags, MSG_AVISO + MSG_OK);
        }
        // Both sides are trimmed, so the padding written in the table, such as the blank before
        // 3234567, is not itself compared.
        EXPECT_EQ(v->Texto().trimmed(), QString::fromLatin1(c.depois).trimmed());
    }
}

TEST_F(QZ_ValidadorDocTest, CelularDigitadoNaMascaraVoltaAlinhadoANove)
{
    auto* v = new TQZ_ValidadorDoc(&m_Pagina);
    v->DefineDOC_Mode(moCelular);
    v->setCursorPosition(0);
    Digita(*v, QStringLiteral("9876-5432"));
    // The mask has room for nine digits, and the typed hyphen jumps over the unused fifth place,
    // which reads back as a blank in the middle. Leaving the edit closes that gap and moves it to
    // the front, so eight digits end up right-aligned.
    EXPECT_EQ(v->Texto(), QStringLiteral("9876 5432"));
    Sai(*v);
    EXPECT_TRUE(v->Result());
    EXPECT_EQ(v->Texto(), QStringLiteral(" 98765432"));
    EXPECT_EQ(v->displayText(), QStringLiteral(" 9876-5432"));
    EXPECT_TRUE(Gravador().mensagens.isEmpty());
    EXPECT_EQ(v->AjustaCelular(QStringLiteral("9876 5432")), QStringLiteral(" 98765432"));
    EXPECT_EQ(v->AjustaCelularComDDD(QStringLiteral("11987654321")), QStringLiteral("11987654321"));
    EXPECT_TRUE(Gravador().mensagens.isEmpty());
}

TEST_F(QZ_ValidadorDocTest, CodigoIBGELeOPaisEOEstadoDaPalavraChaveDeAjuda)
{
    auto* v = new TQZ_ValidadorDoc(&m_Pagina);
    v->DefineDOC_Mode(moCOD_IBGE);
    v->HelpKeyword = QStringLiteral("BRASIL#SP");
    // The keyword has the form country#state. This code starts with 33 while SP has 35, so the
    // number is refused and the edit is emptied.
    v->DefineTexto(QStringLiteral("3304557"));
    Sai(*v);
    EXPECT_FALSE(v->Result());
    ASSERT_EQ(Gravador().mensagens.size(), 1);
    EXPECT_EQ(Gravador().mensagens.at(0).numero, 111);
    EXPECT_EQ(Gravador().mensagens.at(0).texto,
              QStringLiteral("Os 2 primeiros dígitos do Código do IBGE não pertencem ao Estado informado."));
    EXPECT_TRUE(v->Texto().trimmed().isEmpty());

    // A foreign country replaces whatever code was typed with 989999999 and counts as valid.
    // Missing country or state leaves the code in place, whereas a code that is too short is
    // erased.
    struct Caso {
        const char* chave;
        const char* codigo;
        bool valido;
        const char* depois;
        int numero;
    } casos[] = {
        {"BRASIL#SP", "3550308", true, "3550308", -1},
        {"ARGENTINA#", "3550308", true, "989999999", -1},
        {"BRASIL", "3550308", false, "3550308", 112},  // no "#": neither country nor state
        {"BRASIL#**", "3550308", false, "3550308", 113},
        {"BRASIL#RJ", "33045", false, "", 110},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.chave);
        Gravador().Limpa();
        v->HelpKeyword = QString::fromLatin1(c.chave);
        v->DefineTexto(QString::fromLatin1(c.codigo));
        Sai(*v);
        EXPECT_EQ(v->Result(), c.valido);
        EXPECT_EQ(v->Texto().trimmed(), QString::fromLatin1(c.depois));
        if (c.numero < 0) {
            EXPECT_TRUE(Gravador().mensagens.isEmpty());
        } else {
            ASSERT_EQ(Gravador().mensagens.size(), 1);
            EXPECT_EQ(Gravador().mensagens.at(0).numero, c.numero);
        }
    }
}

TEST_F(QZ_ValidadorDocTest, ZerosAEsquerdaSoAceitaDigitosECompletaPelaMascara)
{
    auto* v = new TQZ_ValidadorDoc(&m_Pagina);
    v->DefineDOC_Mode(moNumeroComZerosEsquerda);
    v->DefineEditMask(QStringLiteral("999999;0; "));
    v->setCursorPosition(0);
    Digita(*v, QStringLiteral("a1b-2"));
    // Letters and the hyphen are dropped as they are typed, leaving the two digits.
    EXPECT_EQ(v->Texto().trimmed(), QStringLiteral("12"));
    Tecla(*v, Qt::Key_Backspace, QStringLiteral("\b"));
    EXPECT_EQ(v->Texto().trimmed(), QStringLiteral("1"));
    Digita(*v, QStringLiteral("2"));
    Sai(*v);
    EXPECT_TRUE(v->Result());
    // Zeros are added on leaving, not while typing; the six nines of the mask give the width, so
    // 12 becomes 000012.
    EXPECT_EQ(v->Texto(), QStringLiteral("000012"));
}

// Real focus: an invalid number keeps it, a warning-only kind lets it go.
TEST_F(QZ_ValidadorDocTest, FocoFicaAteONumeroValerExcetoNosTiposQueSoAvisam)
{
    m_Pagina.resize(400, 200);
    auto* v = new TQZ_ValidadorDoc(&m_Pagina);
    v->move(100, 10);
    auto* outro = new QLineEdit(&m_Pagina);
    outro->move(100, 60);
    m_Pagina.show();
    m_Pagina.activateWindow();
    // Focus moves only take effect in an active window, so the window system gets time to show and
    // activate the page.
    Processa(50);

    v->setFocus();
    Processa();
    ASSERT_EQ(QApplication::focusWidget(), v);
    v->DefineTexto(QStringLiteral("52998224724"));
    outro->setFocus(Qt::TabFocusReason);
    Processa(20);
    EXPECT_EQ(QApplication::focusWidget(), v);
    // One message exactly: sending the focus back must not check the number a second time.
    EXPECT_EQ(Gravador().mensagens.size(), 1);

    v->DefineTexto(QString());
    outro->setFocus(Qt::TabFocusReason);
    Processa(20);
    EXPECT_EQ(QApplication::focusWidget(), outro);

    // A wrong check digit in a live-birth declaration only warns.
    v->DefineDOC_Mode(moDNV);
    QString dnv = QStringLiteral("1234567890");
    // Adding one to the right check digit, modulo 10, gives a wrong one whatever its value. Here
    // the weighted sum is 231, the remainder 0 and the right digit 0, so the number ends in 1.
    dnv += QString::number((DigitoModulo11(dnv, 9, false).toInt() + 1) % 10);
    v->DefineTexto(dnv);
    v->setFocus();
    Processa();
    // Emptied after the edit has taken focus, so the count below covers the exit alone.
    Gravador().Limpa();
    outro->setFocus(Qt::TabFocusReason);
    Processa(20);
    EXPECT_TRUE(v->Result());
    EXPECT_EQ(QApplication::focusWidget(), outro);
    ASSERT_EQ(Gravador().mensagens.size(), 1);
    EXPECT_EQ(Gravador().mensagens.at(0).texto,
              QStringLiteral("Número da Declaração de Nascido Vivo incorreto, por favor verifique."));
}

}  // namespace
