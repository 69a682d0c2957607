/*
 * Plays the clerk in the act selection window and checks which act code, value type, requester,
 * name and protocol come back, then checks the records left when an act is really generated. The
 * fixture seeds acts, price bands and one seal, and its Modal override runs m_Clerk on the window
 * instead of waiting for a person. Escolhe goes through TSelo_Controller and stores the answers in
 * the fixture's fields, while the last test goes through TAtos_movimentoCTR down to the database.
 * A test must set m_Clerk before the call that opens the window, because the answer is given
 * inside that call.
 */
#include "acts/movimento/Atos_movimentoCTR.h"
#include "acts/selecao/FrmSelecaoAto.h"
#include "acts/selecao/Selo_Controller.h"
#include "acts/selo/FrmMostraSelo.h"
#include "core/state/InfoConexao.h"
#include "shell/controls/QZ_CheckBox.h"
#include "shell/controls/QZ_ComboSelecao.h"
#include "shell/controls/QZ_MaskEdit.h"
#include "shell/controls/QZ_TextEdit.h"
#include "shell/controls/QZ_ValidadorNum.h"
#include "shell/controls/TextoMascara.h"
#include "tests/acts/ComBancoAtos.h"
#include "tests/support/ApresentadorGravador.h"

#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

namespace {

// Certificate 214 (seal class "ABC"), Livro E act 222 of the free class
// "IGB", act 501 charged by bands (100 up to 200.000, 300 up to 500.000,
// 400 above) and search 101 asking for the party's name.
class SelecaoAtoTest : public TTesteAtosComBanco {
protected:
    // The base fixture goes first because the inserts below use its database. The settings in
    // TCartorio and TInfoConexao are static, so whatever is set here has to be undone in TearDown.
    void SetUp() override
    {
        TTesteAtosComBanco::SetUp();
        TInfoConexao::DataServidor = TDateTime::DeData(QDate::currentDate());
        SeloClassificacao(1, "ABC", "1.5");
        SeloClassificacao(2, "IGB", "0");
        Ato(1, 214, QStringLiteral("CERTIDÃO"), "30", 1);
        Ato(2, 222, QStringLiteral("REGISTRO LIVRO E"), "50", 2);
        Ato(3, 501, QStringLiteral("REGISTRO TD"), "0", 0, "S");
        Ato(4, 101, QStringLiteral("BUSCA"), "8", 0);
        // The bands meet to the cent without overlapping: 200000 still costs 100 and 200000.01
        // already costs 300. The expected 350,00 in the tests further down depends on these
        // prices.
        Faixa(3, 1, "0", "200000", "100");
        Faixa(3, 2, "200000.01", "500000", "300");
        Faixa(3, 3, "500000.01", "999999999", "400");
        // Without this, generating act 501 would need a seal, and the stock below holds a single
        // one, meant for the certificate.
        Sql(QStringLiteral("UPDATE ATOS_TJ SET UTILIZA_SELO = 'N' WHERE CODIGO_ATO IN (501, 101)"));
        Sql(QStringLiteral("INSERT INTO SELO_ESTOQUE (ID_SELO, NUMERO, STATUS, LETRAS, COR) VALUES (1, 'ABC00001-001', 'D', 'ABC', 'DG')"));
        TCartorio::ProtocoloCertidao = QStringLiteral("S");
    }
    // Static settings outlive the fixture, so they are emptied before the base teardown to keep
    // them from leaking into the next test.
    void TearDown() override
    {
        TCartorio::ProtocoloCertidao.clear();
        TInfoConexao::DataServidor = TDateTime();
        TTesteAtosComBanco::TearDown();
    }
    // The dialog is shown and handed to m_Clerk, whose answer closes it;
    // the seal window only notes its number.
    int Modal(QDialog& p_Janela) override
    {
        // The cast gives null for any other kind of window, so the checks fall through until one
        // matches.
        if (auto* f = qobject_cast<TfrmSelecaoAto*>(&p_Janela)) {
            f->show();
            m_Clerk(*f);
            // A window still visible means the clerk's last click was refused. It is reported as
            // rejected, so a wrong expectation fails the test instead of leaving it waiting.
            return f->isVisible() ? int(QDialog::Rejected) : f->result();
        }
        if (auto* selo = qobject_cast<TFrmMostraSelo*>(&p_Janela)) {
            // The text is taken without the mask's literals, so ABC00001-001 is noted as
            // ABC00001001.
            m_SeloMostrado = TextoSemLiterais(*selo->QZ_MaskEdit_Selo).trimmed();
            return QDialog::Accepted;
        }
        return TTesteAtosComBanco::Modal(p_Janela);
    }
    // Opens the window through the controller and returns the chosen code. The type, requester and
    // name land in the fixture's fields, which are not reset between calls, so a test that calls
    // this in a loop sees what earlier rounds left there.
    int Escolhe(TGrupoAtos p_Grupo, bool p_PreSelecionado, const QStringList& p_Valores = {},
                TTipoValorAto p_Valor = tvaNormal)
    {
        TSelo_Controller c;
        m_Codigo = c.RetornaCodigoAto(p_Grupo, p_Valor, m_Tipo, m_Requerente, m_Nome, &p_Valores, QStringLiteral("N"),
                                      p_PreSelecionado, 1, 2, 3, QString());
        // The protocol is not among the arguments; it has to be read from the controller before
        // the controller goes out of scope.
        m_Protocolo = c.NumProtocolo;
        return m_Codigo;
    }
    static void Confirma(TfrmSelecaoAto& f) { f.BtBtnConfirmar->click(); }
    QStringList Textos() const
    {
        QStringList t;
        for (const auto& m : Gravador().mensagens)
            t << m.texto;
        return t;
    }

    // A test that sets nothing gets a clerk who just presses confirm.
    std::function<void(TfrmSelecaoAto&)> m_Clerk = Confirma;
    int m_Codigo = 0, m_Protocolo = 0;
    TTipoValorAto m_Tipo = tvaNormal;
    TRequerenteAto m_Requerente = raOUTROS;
    QString m_Nome, m_SeloMostrado;
};

// Each row is one visit to the window. The checks inside a clerk run while the window is open; the
// code and the messages are compared after it has closed.
TEST_F(SelecaoAtoTest, CasosDaEscolhaDoAto)
{
    struct Caso {
        const char* nome;
        TGrupoAtos grupo;
        bool preSelecionado;
        const char* protocoloCertidao;
        std::function<void(TfrmSelecaoAto&)> clerk;
        // Expected return: -1 when the clerk cancels, 0 when only consulting, otherwise the code
        // of the act.
        int codigo;
        QStringList mensagens;
    } casos[] = {
        {"Certidão: nada a escolher", TGrupoAtos::Certidao, false, "S",
         [](TfrmSelecaoAto& f) {
             // The only entry in the list does not count as an act, so confirming is refused, the
             // window stays open and gv_PodeFechar remains false until the clerk cancels.
             EXPECT_EQ(f.CmBxAtosSelecao->count(), 1);
             f.RdBtnGerarLancamento->click();
             f.BtBtnConfirmar->click();
             EXPECT_TRUE(f.isVisible());
             EXPECT_FALSE(f.gv_PodeFechar);
             f.BtBtnCancelar->click();
         },
         -1, {"Selecione o Ato a ser gerado."}},
        {"Nascimento: 214 escolhido e o protocolo pedido", TGrupoAtos::Nascimento, true, "S",
         [](TfrmSelecaoAto& f) {
             // The combo's item data holds the act code, which is why acts are compared and looked
             // up by number and not by position.
             EXPECT_EQ(f.CmBxAtosSelecao->currentData().toInt(), 214);
             EXPECT_FALSE(f.RdGrpSelecao->isEnabled());
             EXPECT_TRUE(f.GrpBxProtocolo->isVisible());
             // The cursor already waits in the protocol field, the one thing still missing. With
             // the setting "S", confirming without a number is refused.
             EXPECT_EQ(f.focusWidget(), f.QZ_ValidadorNum_Protocolo);
             f.BtBtnConfirmar->click();  // no number
             EXPECT_TRUE(f.isVisible());
             f.BtBtnCancelar->click();
         },
         -1, {"Informe o Nº do Protocolo."}},
        {"protocolo oferecido pode ficar 0", TGrupoAtos::Obito, true, "O",
         [](TfrmSelecaoAto& f) {
             // With the setting "O" the field is shown, but an empty number is accepted, so the
             // same click that failed in the previous row closes the window here.
             EXPECT_TRUE(f.GrpBxProtocolo->isVisible());
             EXPECT_EQ(f.QZ_ValidadorNum_Total->text(), QStringLiteral("41,10"));  // 30 + funds 9 + ISS 0,60 + seal 1,50
             f.BtBtnConfirmar->click();
         },
         214, {}},
        {"ato da classe IGB sempre gratuito", TGrupoAtos::RegistroLivroE, false, "S",
         [](TfrmSelecaoAto& f) {
             // Nothing is preselected here, so the clerk first switches to generating and then
             // picks the act.
             f.RdBtnGerarLancamento->click();
             f.CmBxAtosSelecao->setCurrentIndex(f.CmBxAtosSelecao->findData(222));
             // Act 222 is priced at 50, yet its seal class forces the free type, locks the combo
             // and brings the total to 0,00.
             EXPECT_EQ(f.QZ_ComboSelecao_ValorAto->GetSigla(), QStringLiteral("G"));
             EXPECT_FALSE(f.QZ_ComboSelecao_ValorAto->isEnabled());
             EXPECT_EQ(f.QZ_ValidadorNum_Total->text(), QStringLiteral("0,00"));
             f.BtBtnConfirmar->click();
         },
         222, {}},
        {"isento pede o requerente", TGrupoAtos::Casamento, true, "N",
         [](TfrmSelecaoAto& f) {
             f.QZ_ComboSelecao_ValorAto->SetTexto(QStringLiteral("I"), 0);
             // "SL" is the state before a choice: confirming with it is refused, and after "UN"
             // the same click goes through.
             EXPECT_EQ(f.QZ_ComboSelecao_Requerente->GetSigla(), QStringLiteral("SL"));
             EXPECT_EQ(f.QZ_ComboSelecao_Requerente->Values().size(), 10);  // no "Outros"
             f.BtBtnConfirmar->click();
             EXPECT_TRUE(f.isVisible());
             f.QZ_ComboSelecao_Requerente->SetTexto(QStringLiteral("UN"), 0);
             f.BtBtnConfirmar->click();
         },
         214, {"Selecione o requerente do Ato Isento/Gratuito."}},
        {"busca pede o nome da parte", TGrupoAtos::TAB_Busca, true, "N",
         [](TfrmSelecaoAto& f) {
             EXPECT_TRUE(f.QZ_TextEdit_NomeParte->isVisible());
             f.BtBtnConfirmar->click();
             f.QZ_TextEdit_NomeParte->setText(QStringLiteral("JOSÉ"));
             f.BtBtnConfirmar->click();
         },
         101, {"Informe o Nome da parte."}},
        {"somente consulta", TGrupoAtos::Nascimento, false, "N",
         [](TfrmSelecaoAto& f) {
             f.RdBtnSomenteConsulta->click();
             EXPECT_FALSE(f.GrpBxAtos->isEnabled());
             f.BtBtnConfirmar->click();
         },
         0, {}},
    };
    // The fixture is built once for the whole table, so messages, protocol setting and clerk are
    // replaced in each round, before the window opens.
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Gravador().Limpa();
        TCartorio::ProtocoloCertidao = QString::fromLatin1(c.protocoloCertidao);
        m_Clerk = c.clerk;
        EXPECT_EQ(Escolhe(c.grupo, c.preSelecionado), c.codigo);
        EXPECT_EQ(Textos(), c.mensagens);
    }
    // The consult-only row runs after the search, so this also shows that it did not overwrite the
    // name.
    EXPECT_EQ(m_Nome, QStringLiteral("JOSÉ"));
}

TEST_F(SelecaoAtoTest, RequerenteEscolhidoEProtocoloValidado)
{
    Sql(QStringLiteral("INSERT INTO ATEND_PROTOCOLO (CODATEND_PROT, TIPO, STATUS, ORIGEM) VALUES (9, 'O', 'A', 'B')"));
    Sql(QStringLiteral("INSERT INTO ATEND_PROTOCOLO (CODATEND_PROT, TIPO, STATUS, ORIGEM) VALUES (10, 'N', 'A', 'B')"));
    // The first confirmation is refused because protocol 9 has type 'O'. The window stays open
    // with the requester kept, so correcting the number to 10, of type 'N', is enough.
    m_Clerk = [](TfrmSelecaoAto& f) {
        f.QZ_ComboSelecao_ValorAto->SetTexto(QStringLiteral("I"), 0);
        f.QZ_ComboSelecao_Requerente->SetTexto(QStringLiteral("MN"), 0);
        f.QZ_ValidadorNum_Protocolo->setText(QStringLiteral("9"));
        f.BtBtnConfirmar->click();  // a death's protocol for a birth
        EXPECT_TRUE(f.isVisible());
        f.QZ_ValidadorNum_Protocolo->setText(QStringLiteral("10"));
        f.BtBtnConfirmar->click();
    };
    EXPECT_EQ(Escolhe(TGrupoAtos::Nascimento, true), 214);
    // Comparing the whole list proves that the second confirmation raised no message of its own.
    EXPECT_EQ(Textos(), QStringList{"Tipo de Registro do protocolo informado não corresponde a um Registro de Nascimento"});
    EXPECT_EQ(m_Tipo, tvaIsento);
    EXPECT_EQ(m_Requerente, raMUNICIPIO);
    EXPECT_EQ(m_Protocolo, 10);
}

TEST_F(SelecaoAtoTest, BaseDeCalculoDeUmDocumentoComOSegundoValorPelaMetade)
{
    // Each entry holds an amount, a hyphen and a number. 300000 falls in the 300 band and 150000
    // in the 100 band; the second counts half, so the fee is 300 + 50 = 350.
    const QStringList valores{QStringLiteral("300000,00- 11111111111"), QStringLiteral("150000,00- 11111111111")};
    // The same two amounts are tried with each value type: "N" pays the 350,00, while "G" and "I"
    // bring the fee to zero.
    for (const auto& [tipo, emolumento] : {std::pair{"N", "350,00"}, std::pair{"G", "0,00"}, std::pair{"I", "0,00"}}) {
        SCOPED_TRACE(tipo);
        m_Clerk = [tipo, emolumento](TfrmSelecaoAto& f) {
            f.RdBtnGerarLancamento->click();
            f.CmBxAtosSelecao->setCurrentIndex(f.CmBxAtosSelecao->findData(501));
            EXPECT_TRUE(f.JvgGroupBox1->isVisible());
            // One record for each amount passed in.
            EXPECT_EQ(f.CDSValor().QuantidadeRegistros(), 2);
            f.QZ_ComboSelecao_ValorAto->SetTexto(QString::fromLatin1(tipo), 0);
            EXPECT_EQ(f.QZ_ValidadorNum_ValorEmolumentos->text(), QString::fromLatin1(emolumento));
            f.BtBtnCancelar->click();
        };
        EXPECT_EQ(Escolhe(TGrupoAtos::RegistroTD, false, valores), -1);
    }
}

TEST_F(SelecaoAtoTest, GeraOAtoEscolhidoComOValorMostradoEMostraOSelo)
{
    // The third amount is zero and must add nothing, so the fee stays at 350.
    const QStringList valores{QStringLiteral("300000,00- 11111111111"), QStringLiteral("150000,00- 11111111111"),
                              QStringLiteral("0,00- 11111111111")};
    QString mostrado;
    // The window is gone once the call returns, so the displayed fee is copied out through a
    // reference to a local that outlives the call.
    m_Clerk = [&mostrado](TfrmSelecaoAto& f) {
        f.RdBtnGerarLancamento->click();
        f.CmBxAtosSelecao->setCurrentIndex(f.CmBxAtosSelecao->findData(501));
        mostrado = f.QZ_ValidadorNum_ValorEmolumentos->text();
        f.BtBtnConfirmar->click();
    };
    TTipoValorAto tipo = tvaNormal;
    const int id = TAtos_movimentoCTR::Selecionar_E_Gerar_Ato(
        TGrupoAtos::RegistroTD, TInfoConexao::DataServidor, &valores, "0", "0", "0", 0, "N", tipo, tamNenhum, "N",
        QString(), 1, {QStringLiteral("EMPRESA X")}, {}, tbrNENHUMA, 0, false, "N", QString(), 0, QString());
    ASSERT_GT(id, 1);
    EXPECT_EQ(mostrado, QStringLiteral("350,00"));
    // The stored price must equal the one the clerk saw, with no second calculation giving another
    // result.
    EXPECT_EQ(Escalar(QStringLiteral("SELECT VALOR_UNITARIO FROM ATOS_MOVIMENTO WHERE ID_MOVIMENTO = %1").arg(id)).toDouble(),
              350.0);
    EXPECT_EQ(Textos(), QStringList{"Ato gerado com sucesso."});  // no seal for this act

    // A certificate with a protocol: its seal is shown and the protocol is in service.
    Sql(QStringLiteral("INSERT INTO ATEND_PROTOCOLO (CODATEND_PROT, TIPO, STATUS, ORIGEM) VALUES (10, 'N', 'A', 'B')"));
    Gravador().Limpa();
    m_Clerk = [](TfrmSelecaoAto& f) {
        f.QZ_ValidadorNum_Protocolo->setText(QStringLiteral("10"));
        f.BtBtnConfirmar->click();
    };
    // No base values are passed, and this clerk picks no act: typing the protocol is enough to
    // generate the certificate.
    const int certidao = TAtos_movimentoCTR::Selecionar_E_Gerar_Ato(
        TGrupoAtos::Nascimento, TInfoConexao::DataServidor, nullptr, "1", "2", "0", 3, "N", tipo, tamNenhum, "N",
        QString(), 1, {QStringLiteral("ANA")}, {}, tbrNENHUMA, 0, true, "N", QString(), 0, QString());
    ASSERT_GT(certidao, 1);
    EXPECT_EQ(m_SeloMostrado, QStringLiteral("ABC00001001"));
    // When a seal is shown, its window takes the place of the success message seen for act 501.
    EXPECT_TRUE(Gravador().mensagens.isEmpty());
    EXPECT_EQ(Escalar(QStringLiteral("SELECT CODATEND_PROT FROM ATOS_MOVIMENTO WHERE ID_MOVIMENTO = %1").arg(certidao)).toInt(), 10);
    // The protocol was inserted with status 'A'; generating the act moves it to 'E'.
    EXPECT_EQ(Escalar("SELECT STATUS FROM ATEND_PROTOCOLO WHERE CODATEND_PROT = 10").toString(), QStringLiteral("E"));

    // Cancelled, or a band act without base values.
    m_Clerk = [](TfrmSelecaoAto& f) { f.BtBtnCancelar->click(); };
    EXPECT_EQ(TAtos_movimentoCTR::Selecionar_E_Gerar_Ato(TGrupoAtos::Nascimento, {}, nullptr, "0", "0", "0", 0, "N", tipo,
                                                         tamNenhum, "N", QString(), 1, {}, {}, tbrNENHUMA, 0, false, "N",
                                                         QString(), 0, QString()),
              -1);
}

}  // namespace
