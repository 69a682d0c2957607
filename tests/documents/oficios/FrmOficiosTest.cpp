// The sent-letter and received-letter forms under the offscreen platform,
// on a real database: numbering, pairing, status, envelope and deadline
// actions driven by object name, every modal window answered by the test.
#include "acts/certidao/FrmSelExtraiCertidao.h"
#include "core/state/Cartorio.h"
#include "core/widgets/JanelaModal.h"
#include "documents/feriados/FrmCalculoPrazoDias.h"
#include "documents/ged/DocumentosRegistroGED.h"
#include "documents/ged/FrmGEDParametros.h"
#include "documents/ged/FrmGED_Visualizacao.h"
#include "documents/oficios/FrmOficio_Env.h"
#include "documents/oficios/FrmOficio_Rec.h"
#include "documents/oficios/FrmSituacaoOficio.h"
#include "documents/word/AbridorDocumento.h"
#include "documents/word/DocumentoWord.h"
#include "documents/word/ObjetoWord.h"
#include "shell/controls/QZ_CheckBox.h"
#include "shell/controls/QZ_ComboSelecao.h"
#include "shell/controls/QZ_DateEdit.h"
#include "shell/controls/QZ_TextEdit.h"
#include "shell/forms/FrmConsulta.h"
#include "shell/forms/ModeloGrid.h"
#include "shell/forms/MontaColunasGrid.h"
#include "shell/forms/PnlPesquisa.h"
#include "tests/documents/AbridorGravador.h"
#include "tests/documents/ComFormCadastro.h"
#include "tests/documents/DocxTeste.h"
#include "tests/documents/oficios/OficiosTeste.h"
#include "tests/support/EscolhaConsulta.h"
#include "tests/users/ImprimeTexto.h"

#include <QAction>
#include <QDialog>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>

#include <functional>

#include <gtest/gtest.h>

using namespace OficiosTeste;

namespace {

// Fixture shared by the two letter forms, with the form type as its parameter. It fixes the date,
// the user and the holiday flag, and replaces each way the forms have of opening a window or a
// document with a hook that records the call and answers at once. A test sets m_Escolher or
// m_Modal, triggers an action, then compares the messages, the windows recorded and the database.
template <class TForm>
class TTesteFormOficio : public TTesteFormCadastro<TForm> {
protected:
    using Base = TTesteFormCadastro<TForm>;
    void SetUp() override
    {
        Base::SetUp();
        TFrmConsulta::Registra();
        // The fixed day is a Friday in 2024. The letter numbers ending in /2024, the default
        // letter date and the deadline worked out over the weekend all depend on it.
        DefineHoje(QDate(2024, 5, 17));
        TInfoConexao::PastaSistema = this->Pasta();
        // This code comes back as CODESCREVENTE in the saved letter and as USUARIO DUXOR=3 in the
        // scanning parameters.
        TUsuarioLogado::CodigoDUXOR = QStringLiteral("3");
        // Keeps the missing-holidays warning out of the message lists, which the tests compare
        // whole. The test of that warning turns it off again before opening the form.
        TCartorio::FeriadosCadastrados = true;
        DefineAbridorDocumento(&m_Abridor);
        // Answers the modal windows. The class name is noted first, even for a window that is then
        // refused. A look-up window is settled here with m_Escolher and never reaches m_Modal;
        // other windows go to m_Modal, or count as cancelled when the test has set none.
        DefineExibeModal([this](QDialog& p_Janela) {
            m_Janelas << QString::fromLatin1(p_Janela.metaObject()->className());
            if (auto* consulta = qobject_cast<TFrmConsulta*>(&p_Janela)) {
                m_Oferecidos = EscolheNaConsulta(*consulta, m_Escolher);
                return int(QDialog::Accepted);
            }
            return m_Modal ? m_Modal(p_Janela) : int(QDialog::Rejected);
        });
        RegistraFormulariosGED();
        // The handler in use is kept so that TearDown can put it back, since the next line but one
        // replaces it for the whole program.
        m_ExibeGED = DocumentosGED::ExibeModal;
        // The scanning windows have a hook of their own, so they are not listed in m_Janelas. Each
        // parameter becomes one line with the class name, the key and the values joined by "|",
        // such as "TFrmGED_Visualizacao DOCUMENTO:GRUPO=14|...". The window is then refused, so
        // nothing is scanned or shown.
        DocumentosGED::ExibeModal = [this](QDialog& p_Form) {
            if (auto* ged = dynamic_cast<TFrmGEDParametros*>(&p_Form))
                for (const auto& item : ged->JvMultiStrHolderParametros)
                    m_ParametrosGED << QString::fromLatin1(ged->metaObject()->className()) + QLatin1Char(' ')
                                           + item.first + QLatin1Char(':') + item.second.join(QLatin1Char('|'));
            return int(QDialog::Rejected);
        };
        // These rows need the database, so they come after the base SetUp. The tests use the two
        // ids to fill the look-up panels and to create letters.
        m_Destinatario = Correspondente(QStringLiteral("JUÍZO DA 2ª VARA CÍVEL"));
        m_Modelo = Modelo();
    }
    // The hooks hold a pointer to this fixture, so they are removed before it is destroyed. The
    // user, folder, holiday flag and clock are global too and would carry over into the next test.
    // The base goes last, the reverse of SetUp.
    void TearDown() override
    {
        DefineExibeModal(nullptr);
        DocumentosGED::ExibeModal = m_ExibeGED;
        DefinePedeTexto(nullptr);
        DefineAbridorDocumento(nullptr);
        TObjetoWord_DUXOR().FechaDocumento();
        TUsuarioLogado::CodigoDUXOR.clear();
        TInfoConexao::PastaSistema.clear();
        TCartorio::FeriadosCadastrados = false;
        VoltaRelogio();
        Base::TearDown();
    }
    // The texts of the recorded messages in the order they came. Tests compare the whole list, so
    // a message too many fails them as well as a missing one.
    QStringList Textos() const
    {
        QStringList t;
        for (const auto& m : this->Gravador().mensagens)
            t << m.texto;
        return t;
    }
    // Reads a field of the current row of the search data. An unknown field gives "<sem campo>",
    // so a wrong name shows up as a failed comparison and not as a null pointer.
    QString Grid(const char* p_Campo)
    {
        TCampoMemoria* c = this->m_Form->CDSConsulta().ProcuraCampo(QString::fromLatin1(p_Campo));
        return c ? c->ComoTexto() : QStringLiteral("<sem campo>");
    }

    TAbridorGravador m_Abridor;
    std::function<int(QDialog&)> m_Modal;
    QStringList m_Janelas;
    // Text to pick in the next look-up window. It is read when the window opens, so it must be set
    // before the click.
    QString m_Escolher;
    QStringList m_Oferecidos;
    int m_Destinatario = 0;
    int m_Modelo = 0;
    QStringList m_ParametrosGED;
    std::function<int(QDialog&)> m_ExibeGED;
};

using FrmOficio_EnvTest = TTesteFormOficio<TFrmOficio_Env>;
using FrmOficio_RecTest = TTesteFormOficio<TFrmOficio_Rec>;

TEST_F(FrmOficio_EnvTest, NovoOficioGravadoComONumeroSeguinteEOPar)
{
    // Takes number 0001 of the year, which is why the form must offer 0002. The id is not needed.
    Enviado(m_Destinatario, m_Modelo, D(2, 1, 2024));
    const int recebido = Recebido(m_Destinatario, QStringLiteral("R-5/2024"));
    TFrmOficio_Env& f = Abre();
    f.ActnIncluir->trigger();
    // The number a letter of the server's date gets now.
    EXPECT_EQ(Controle<TQZ_TextEdit>("QZ_TextEdit_NumOficio")->text(), QStringLiteral("0002/2024"));
    EXPECT_FALSE(Controle<TQZ_TextEdit>("QZ_TextEdit_NumOficio")->isEnabled());
    EXPECT_EQ(Controle<TQZ_DateEdit>("QZ_DateEdit_DataOficio")->Data(), D(17, 5, 2024));

    // Without a recipient the look-up of received letters asks for one.
    Controle<QPushButton>("BtnConsultar")->click();
    EXPECT_EQ(Textos(), QStringList{QStringLiteral("Informe o Destinatário")});
    EXPECT_TRUE(m_Janelas.isEmpty());

    Controle<TQZ_TextEdit>("QZ_TextEdit_Assunto")->setText(QStringLiteral("RESPOSTA AO OFÍCIO"));
    Controle<TPnlPesquisa>("PnlPesquisaRemDest")->MostraDados(QString::number(m_Destinatario));
    Controle<TPnlPesquisa>("PnlPesquisa_ModeloOficio")->MostraDados(QString::number(m_Modelo));
    m_Escolher = QStringLiteral("R-5/2024");
    Controle<QPushButton>("BtnConsultar")->click();
    EXPECT_EQ(Controle<TQZ_TextEdit>("QZ_TextEdit_OficioReferenciado")->text(), QStringLiteral("R-5/2024"));
    // The text box holds only the number; the link saved between the letters needs the id, so both
    // are checked.
    EXPECT_EQ(f.gv_CodOficioReferenciado, recebido);

    // Another workstation saves a letter of the year first.
    Enviado(m_Destinatario, m_Modelo, D(16, 5, 2024));
    Gravador().Limpa();
    f.ActnGravar->trigger();
    EXPECT_EQ(Textos(), QStringList{QStringLiteral("Dados gravados com sucesso!")});
    // The number offered on opening is not reserved. The letter inserted just above took 0002, so
    // the save has to work the number out again and arrive at 0003.
    EXPECT_EQ(Grid("NUM_OFICIO_CART"), QStringLiteral("0003/2024"));
    EXPECT_EQ(Grid("NUM_OFICIO_TERC"), QStringLiteral("R-5/2024"));
    // Three sent letters exist by now, but after a save the search data holds just the one saved.
    EXPECT_EQ(f.CDSConsulta().QuantidadeRegistros(), 1);
    EXPECT_EQ(Linha(QStringLiteral("SELECT ASSUNTO, CODESCREVENTE, STATUS, TIPOREG FROM OFICIO_ENV WHERE ID_OFICIO_ENV = %1")
                        .arg(Grid("ID_OFICIO_ENV"))),
              QStringLiteral("RESPOSTA AO OFÍCIO|3|A|*"));

    // Altered with the pair cleared, the pair goes.
    f.ActnAlterar->trigger();
    EXPECT_EQ(Controle<TQZ_TextEdit>("QZ_TextEdit_NumOficio")->text(), QStringLiteral("0003/2024"));
    EXPECT_EQ(Controle<TQZ_TextEdit>("QZ_TextEdit_OficioReferenciado")->text(), QStringLiteral("R-5/2024"));
    Controle<QToolButton>("BtBtnExcluirOfReferenciado")->click();
    f.ActnGravar->trigger();
    // This test made a single pair, so counting the whole table is enough to tell that it went.
    EXPECT_EQ(Escalar(QStringLiteral("SELECT COUNT(*) FROM OFICIO_REL")).toInt(), 0);
}

TEST_F(FrmOficio_EnvTest, UsuarioSemCodigoDeEscreventeNaoGrava)
{
    // An empty code and one that is not a number must be refused alike, and no letter may be
    // written in either case.
    for (const char* codigo : {"", "ABC"}) {
        SCOPED_TRACE(codigo);
        TUsuarioLogado::CodigoDUXOR = QString::fromLatin1(codigo);
        TFrmOficio_Env& f = Abre();
        Gravador().Limpa();
        f.ActnIncluir->trigger();
        Controle<TQZ_TextEdit>("QZ_TextEdit_Assunto")->setText(QStringLiteral("PEDIDO"));
        Controle<TPnlPesquisa>("PnlPesquisaRemDest")->MostraDados(QString::number(m_Destinatario));
        Controle<TPnlPesquisa>("PnlPesquisa_ModeloOficio")->MostraDados(QString::number(m_Modelo));
        f.ActnGravar->trigger();
        ASSERT_FALSE(Gravador().mensagens.isEmpty());
        // The refusal is recognised by its message number, so a change of wording does not break
        // the test.
        EXPECT_EQ(Gravador().mensagens.last().numero, 16);
        EXPECT_EQ(Escalar(QStringLiteral("SELECT COUNT(*) FROM OFICIO_ENV")).toInt(), 0);
        // The refused save leaves the form in the middle of an inclusion, so it is put back in
        // query mode before it is destroyed. The reference f is invalid after the reset; the next
        // pass opens the form anew.
        f.go_Operacao = opConsulta;
        m_Form.reset();
    }
}

TEST_F(FrmOficio_EnvTest, AcoesDaConsulta)
{
    // The letter exists before the form opens, yet the grid stays empty until CarregaGrid. That
    // gives the test both states, without a row and with one.
    const int oficio = Enviado(m_Destinatario, m_Modelo);
    TFrmOficio_Env& f = Abre();
    // With an empty grid each action says so.
    f.ActnAlterarStatus->trigger();
    f.ActnGerarOficio->trigger();
    f.ActnExcluirOficioGerado->trigger();
    f.ActnImprimirEnvelopeAR->trigger();
    EXPECT_EQ(Textos(), (QStringList{QStringLiteral("Nenhuma registro selecionado."),
                                     QStringLiteral("Nenhum Registro selecionado para impressão."),
                                     QStringLiteral("Nenhum Ofício selecionado para excluir arquivo já gerado."),
                                     QStringLiteral("Nenhum Registro selecionado para impressão.")}));
    EXPECT_TRUE(m_Janelas.isEmpty());

    CarregaGrid();
    ASSERT_EQ(f.CDSConsulta().QuantidadeRegistros(), 1);
    // The status changes from the search page only.
    Gravador().Limpa();
    // A row is loaded by now, so only the page showing can be the reason for the refusal.
    f.PgCntrlCadastro->setCurrentWidget(f.TbShtDados);
    f.ActnAlterarStatus->trigger();
    EXPECT_EQ(Textos(), QStringList{QStringLiteral("Opção disponível somente na tela de consulta.")});
    EXPECT_TRUE(m_Janelas.isEmpty());
    f.PgCntrlCadastro->setCurrentWidget(f.TbShtConsulta);

    // Cancelled in the dialog: the row takes the new status and turns red.
    m_Modal = [&](QDialog& p_Janela) {
        // The cast is tested by hand because ASSERT macros return without a value and cannot be
        // used in a lambda that returns int. EXPECT alone would go on to use a null pointer.
        auto* s = qobject_cast<TFrmSituacaoOficio*>(&p_Janela);
        EXPECT_NE(s, nullptr);
        if (!s)
            return int(QDialog::Rejected);
        EXPECT_EQ(s->gv_CodOficio, oficio);
        EXPECT_EQ(s->gv_NumOficio, QStringLiteral("0001/2024"));
        EXPECT_EQ(s->gv_Destinatario, QStringLiteral("JUÍZO DA 2ª VARA CÍVEL"));
        // Fills in what the user would have chosen. The form takes the two values from the dialog
        // once it is accepted, and the grid checks below look for them in the row.
        s->gv_SituacaoRegistro = QStringLiteral("C");
        s->gv_MotivoCancelado = QStringLiteral("ENVIADO EM DUPLICIDADE");
        return int(QDialog::Accepted);
    };
    f.ActnAlterarStatus->trigger();
    EXPECT_EQ(Grid("STATUS"), QStringLiteral("C"));
    EXPECT_EQ(Grid("MOTIVOCANCELADO"), QStringLiteral("ENVIADO EM DUPLICIDADE"));
    TModeloGrid* modelo = ModeloGridDe(*f.cxGrdConsulta);
    ASSERT_NE(modelo, nullptr);
    EXPECT_EQ(modelo->data(modelo->index(0, 0), Qt::ForegroundRole).value<QColor>(), QColor(Qt::red));

    // Without a stored letter the signer is asked; a dialog left without a choice builds nothing.
    m_Modal = [&](QDialog& p_Janela) {
        auto* d = qobject_cast<TFrmSelExtraiCertidao*>(&p_Janela);
        EXPECT_NE(d, nullptr);
        if (!d)
            return int(QDialog::Rejected);
        EXPECT_EQ(d->windowTitle(), QStringLiteral("Ofício"));
        EXPECT_EQ(d->LblMensagem->text(), QStringLiteral("Ofício:\r\nJUÍZO DA 2ª VARA CÍVEL"));
        EXPECT_FALSE(d->QZ_CheckBox_Gratuito->isEnabled());
        EXPECT_FALSE(d->QZ_CheckBox_Gratuito->isChecked());
        EXPECT_EQ(d->gv_TipoCargo, tcRegistroCivil);
        return int(QDialog::Rejected);
    };
    // The list still holds the status dialog from the steps above.
    m_Janelas.clear();
    f.ActnGerarOficio->trigger();
    EXPECT_EQ(m_Janelas, QStringList{QStringLiteral("TFrmSelExtraiCertidao")});
    EXPECT_TRUE(m_Abridor.arquivos.isEmpty());
    // Leaving the dialog must not open a document, nor leave a file behind that the next call
    // would take for a stored letter.
    EXPECT_FALSE(QFile::exists(TOficio_EnvCTR::ArquivoWordOficio(Pasta(), oficio)));

    // The A.R. box closed with Cancel still builds the envelope, declaring the model's name.
    QDir().mkpath(Pasta() + QStringLiteral("MODELOS"));
    DocxTeste::Grava(Pasta() + QStringLiteral("MODELOS/ENVELOPE_AR.DOT"),
                     DocxTeste::Paragrafo({QStringLiteral("CONTEÚDO=[#CONTEÚDO#]")}), {}, true);
    QString pergunta;
    // Changes the text and then answers false, as with Cancel. The typed text must be dropped and
    // the one proposed, the model's name, kept; the envelope read back below tells the two apart.
    DefinePedeTexto([&](const QString& p_Titulo, const QString& p_Pergunta, QString& p_Texto) {
        pergunta = p_Titulo + QLatin1Char('|') + p_Pergunta + QLatin1Char('|') + p_Texto;
        p_Texto = QStringLiteral("TEXTO DIGITADO E DESCARTADO");
        return false;
    });
    f.ActnImprimirEnvelopeAR->trigger();
    EXPECT_EQ(pergunta, QStringLiteral("DUXOR|Declaração de Conteúdo|OFÍCIO PADRÃO"));
    ASSERT_EQ(m_Abridor.arquivos.size(), 1);
    // The path recorded is opened for real, so the test checks the text in the envelope and not
    // just that something was sent to the opener. The brackets in the template mark where the
    // filled value starts and ends.
    TDocumentoWord envelope;
    ASSERT_TRUE(envelope.Abre(m_Abridor.arquivos[0]));
    EXPECT_TRUE(envelope.TextoCorpo().contains(QStringLiteral("CONTEÚDO=[OFÍCIO PADRÃO]"))) << envelope.TextoCorpo().toStdString();
}

TEST_F(FrmOficio_EnvTest, OficioGeradoComOAssinanteEDepoisAbertoGuardado)
{
    // Building the letter needs LibreOffice. Without it the test is skipped, not failed.
    if (QStandardPaths::findExecutable(QStringLiteral("soffice")).isEmpty())
        GTEST_SKIP() << "LibreOffice (soffice) não instalado";
    QDir().mkpath(Pasta() + QStringLiteral("MODELOS"));
    DocxTeste::Grava(Pasta() + QStringLiteral("MODELOS/OFICIO_PADRAO.DOT"),
                     DocxTeste::Paragrafo({QStringLiteral("Assina: #ESCREVENTE#, #CARGOESCREVENTE#")}), {}, true);
    const int oficio = Enviado(m_Destinatario, m_Modelo);
    TFrmOficio_Env& f = Abre();
    CarregaGrid();
    m_Modal = [](QDialog& p_Janela) {
        auto* d = qobject_cast<TFrmSelExtraiCertidao*>(&p_Janela);
        if (!d)
            return int(QDialog::Rejected);
        // Accepted is not the only thing handed back: the dialog also carries the release flag and
        // the signer's name and post, set here as if chosen on screen.
        d->gv_Liberado = true;
        d->gv_EscreventeAssina = QStringLiteral("JOSÉ DA SILVA");
        d->gv_CargoEscreventeAssina = QStringLiteral("Escrevente Autorizado");
        return int(QDialog::Accepted);
    };
    f.ActnGerarOficio->trigger();
    const QString guardado = TOficio_EnvCTR::ArquivoWordOficio(Pasta(), oficio);
    // The letter opened must be the stored file itself, at the path made from the folder and the
    // letter's id. On failure the form's messages are printed, as they are likely to tell why
    // nothing was built.
    ASSERT_EQ(m_Abridor.arquivos, QStringList{guardado}) << Textos().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(m_Janelas, QStringList{QStringLiteral("TFrmSelExtraiCertidao")});

    // Stored, it opens without asking for the signer again.
    m_Janelas.clear();
    m_Abridor.arquivos.clear();
    f.ActnGerarOficio->trigger();
    EXPECT_TRUE(m_Janelas.isEmpty());
    EXPECT_EQ(m_Abridor.arquivos, QStringList{guardado});
}

TEST_F(FrmOficio_EnvTest, DocumentosDoOficioNoGrupo14)
{
    Abre();
    Controle<QPushButton>("BtnDigitalizar")->click();
    EXPECT_EQ(Textos(), QStringList{QStringLiteral("Selecione um registro para digitalizar")});
    const int oficio = Enviado(m_Destinatario, m_Modelo);
    CarregaGrid();
    Controle<QPushButton>("BtnDigitalizar")->click();
    Controle<QPushButton>("BtnVisualizar")->click();
    // Both windows are refused by the hook, so the clicks leave just their parameters, in click
    // order. The suggested file name takes "0001/2024" with its slash replaced, giving
    // OF_ENV_0001_2024, while the title keeps the number as it is.
    EXPECT_EQ(m_ParametrosGED,
              (QStringList{QStringLiteral("TFrmGED_Digitalizacao DOCUMENTO:GRUPO=14|CHAVE TABELA=%1|USUARIO DUXOR=3|"
                                          "TITULO1=Nome: JUÍZO DA 2ª VARA CÍVEL|TITULO2=Oficio: 0001/2024|"
                                          "SUGESTÃO NOME ARQUIVO=OF_ENV_0001_2024|INICIAR NA TELA DIGITALIZAÇÃO=N")
                               .arg(oficio),
                           QStringLiteral("TFrmGED_Visualizacao DOCUMENTO:GRUPO=14|CHAVE TABELA=%1|"
                                          "TITULO1=Nome: JUÍZO DA 2ª VARA CÍVEL|TITULO2=Ofício: 0001/2024")
                               .arg(oficio)}));
}

TEST_F(FrmOficio_RecTest, DocumentosDoOficioNoGrupo13)
{
    // A number with two slashes, to show how far the replacement in the suggested name goes.
    const int recebido = Recebido(m_Destinatario, QStringLiteral("77/2024/TJ"));
    TFrmOficio_Rec& f = Abre();
    CarregaGrid();
    ASSERT_EQ(f.CDSConsulta().QuantidadeRegistros(), 1);
    Controle<QPushButton>("BtnDigitalizar")->click();
    Controle<QPushButton>("BtnVisualizar")->click();
    // Only the first "/" of the number is made "_" in the suggested name.
    EXPECT_EQ(m_ParametrosGED,
              (QStringList{QStringLiteral("TFrmGED_Digitalizacao DOCUMENTO:GRUPO=13|CHAVE TABELA=%1|USUARIO DUXOR=3|"
                                          "TITULO1=Nome: JUÍZO DA 2ª VARA CÍVEL|TITULO2=Oficio: 77/2024/TJ|"
                                          "SUGESTÃO NOME ARQUIVO=OF_REC_77_2024/TJ|INICIAR NA TELA DIGITALIZAÇÃO=N")
                               .arg(recebido),
                           QStringLiteral("TFrmGED_Visualizacao DOCUMENTO:GRUPO=13|CHAVE TABELA=%1|"
                                          "TITULO1=Nome: JUÍZO DA 2ª VARA CÍVEL|TITULO2=Ofício: 77/2024/TJ")
                               .arg(recebido)}));
}

TEST_F(FrmOficio_RecTest, AvisaDaFaltaDeFeriadosACadaExibicao)
{
    // SetUp turned the flag on, so it goes off before the form opens. The first showing gives one
    // warning and the hide and show below the second, hence the same text twice.
    TCartorio::FeriadosCadastrados = false;
    TFrmOficio_Rec& f = Abre();
    f.hide();
    f.show();
    QApplication::processEvents();
    const QString aviso = QStringLiteral("Não há feriados cadastrados no ano de 2024");
    EXPECT_EQ(Textos(), (QStringList{aviso, aviso}));

    // Holidays known at the load of the parameters: no warning.
    TCartorio::FeriadosCadastrados = true;
    Gravador().Limpa();
    f.hide();
    f.show();
    QApplication::processEvents();
    EXPECT_EQ(Textos(), QStringList());
}

TEST_F(FrmOficio_RecTest, PrazoCalculadoEGravacaoComPar)
{
    const int enviado = Enviado(m_Destinatario, m_Modelo);
    TFrmOficio_Rec& f = Abre();
    f.ActnIncluir->trigger();
    // The deadline field and its button are kept at hand because the answer in PossuiPrazo must
    // lock and free them, as checked further down.
    auto* prazo = Controle<TQZ_DateEdit>("QZ_DateEdit_DataFinalPrazo");
    auto* calcular = Controle<QToolButton>("BtnCalcularPrazo");
    EXPECT_TRUE(prazo->isEnabled());

    // The calculator needs the arrival date.
    calcular->click();
    EXPECT_EQ(Textos(), QStringList{QStringLiteral("Informe a data de recebimento do Ofício.")});
    EXPECT_TRUE(m_Janelas.isEmpty());

    // One business day from Friday 17/05/2024 is Monday 20/05/2024.
    Controle<TQZ_DateEdit>("QZ_DateEdit_DataRecebido")->DefineData(D(17, 5, 2024));
    TDateTime inicio;
    m_Modal = [&](QDialog& p_Janela) {
        auto* c = qobject_cast<TFrmCalculoPrazoDias*>(&p_Janela);
        EXPECT_NE(c, nullptr);
        if (!c)
            return int(QDialog::Rejected);
        // The hook takes the place of running the dialog, so it is shown by hand, and the initial
        // date is read only after that. It must be the arrival date entered in the letter form.
        c->show();
        inicio = c->QZ_DateEdit_DataInicial->Data();
        c->SpnEdtDias->setValue(1);
        c->BtnCalcular->click();
        c->BtnCapturar->click();
        // Hands back the result the dialog set for itself when BtnCapturar was clicked, so the
        // form gets the date only if the dialog really accepted.
        return c->result();
    };
    calcular->click();
    EXPECT_EQ(inicio, D(17, 5, 2024));
    EXPECT_EQ(prazo->Data(), D(20, 5, 2024));

    // "Não" empties and locks the deadline; "Sim" opens it again.
    auto* possui = Controle<TQZ_ComboSelecao>("QZ_ComboSelecao_PossuiPrazo");
    // The combo must act on a value set by code, with no click. Besides locking the field, "N"
    // removes the 20/05/2024 just calculated, so the date is entered again after "S" for the save
    // further down.
    possui->SetTexto(QStringLiteral("N"), 0);
    EXPECT_TRUE(prazo->Data().Vazia());
    EXPECT_FALSE(prazo->isEnabled());
    EXPECT_FALSE(calcular->isEnabled());
    possui->SetTexto(QStringLiteral("S"), 0);
    EXPECT_TRUE(prazo->isEnabled());
    prazo->DefineData(D(20, 5, 2024));

    // Without a sender the look-up of sent letters asks for one.
    Gravador().Limpa();
    Controle<QPushButton>("BtnConsultar")->click();
    EXPECT_EQ(Textos(), QStringList{QStringLiteral("Informe o Remetente")});
    // A record kind is needed before the archive look-up.
    Gravador().Limpa();
    Controle<QPushButton>("cxButton1")->click();
    EXPECT_EQ(Textos(), QStringList{QStringLiteral("Selecione um tipo de registro.")});

    Controle<TQZ_DateEdit>("QZ_DateEdit_DataOficio")->DefineData(D(15, 5, 2024));
    Controle<TQZ_TextEdit>("QZ_TextEdit_NumOficio")->setText(QStringLiteral("77/2024-TJ"));
    Controle<TQZ_TextEdit>("QZ_TextEdit_Assunto")->setText(QStringLiteral("PEDIDO DE INFORMAÇÕES"));
    Controle<TPnlPesquisa>("PnlPesquisaRemDest")->MostraDados(QString::number(m_Destinatario));
    // The pairing runs the other way here: the received letter looks for the sent one, by the
    // office's number, and keeps its id.
    m_Escolher = QStringLiteral("0001/2024");
    Controle<QPushButton>("BtnConsultar")->click();
    EXPECT_EQ(f.gv_CodOficioReferenciado, enviado);
    Gravador().Limpa();
    f.ActnGravar->trigger();
    EXPECT_EQ(Textos(), QStringList{QStringLiteral("Dados gravados com sucesso!")});
    EXPECT_EQ(Grid("NUM_OFICIO_CART"), QStringLiteral("0001/2024"));
    // The letter's own date, 15/05, differs from the arrival date, 17/05, so a mix-up of the two
    // fields would show. TIPOREG stays null here, where a sent letter gets "*".
    EXPECT_EQ(Linha(QStringLiteral("SELECT NUM_OFICIO_TERC, DATA_RECEBIDO, POSSUI_PRAZO, DATA_PRAZO, TIPOREG FROM OFICIO_REC")),
              QStringLiteral("77/2024-TJ|2024-05-17|S|2024-05-20|<nulo>"));
    // The pair is checked in the table as well, since the grid shows only the number of the other
    // letter.
    EXPECT_EQ(Escalar(QStringLiteral("SELECT ID_OFICIO_ENV FROM OFICIO_REL")).toInt(), enviado);
}

}  // namespace
