// The marriage form's actions on the current row of its list, under the
// offscreen platform on a real database, driven by object names: the print
// dispatcher as a table of actions and modes (signer dialog, act with its
// book and seal, template, labels), the registry number and its copies, the
// CRC copy, the export, document management, the SIRC stamp, the annotation
// form by class name, and on the data page the copies and standard texts.
#include "tests/marriage/processo/FormCasamento.h"

#include "acts/certidao/FrmSelExtraiCertidao.h"
#include "acts/movimento/Atos_movimentoCTR.h"
#include "acts/selecao/FrmSelecaoAto.h"
#include "acts/selo/FrmMostraSelo.h"
#include "entries/averbacao/AbreAverbacao.h"
#include "entries/sirc/FrmSIRC_DataEnvio.h"
#include "core/base/Matricula.h"
#include "core/data/DMClient.h"
#include "core/state/InfoConexao.h"
#include "core/system/ArquivoIni.h"
#include "core/system/PastaPrograma.h"
#include "core/widgets/RegistroFormularios.h"
#include "documents/ged/FrmGEDParametros.h"
#include "documents/ged/FrmGED_Visualizacao.h"
#include "documents/word/AbridorDocumento.h"
#include "documents/word/DocumentoWord.h"
#include "shell/forms/FrmConsulta.h"
#include "shell/pessoas/CopiarPessoas.h"
#include "shell/validadores/ValidadorCEP.h"
#include "shell/validadores/ValidadorRG.h"
#include "tests/documents/AbridorGravador.h"
#include "tests/documents/DocxTeste.h"
#include "tests/support/ServidorCep.h"
#include "tests/users/ImprimeTexto.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// Prints, exports and fills the marriage form without a user, then checks the documents, acts,
// seals and messages that result. SetUp installs two hooks: Janela, which answers modal windows by
// their type, and an opener that records the documents handed to it. A test sets the m_ switches
// for Janela before triggering an action. Each template prints its kind, the party and the seal,
// so the text of a recorded document tells which template and seal were used. This record keeps
// what the signer dialog showed.
struct TDialogoVisto {
    QString titulo, mensagem;
    // The state of the signer dialog's free box: whether it is ticked, and whether the user may
    // change it.
    bool gratuito = false, escolha = false;
};

// Shared setup and lookups of these tests. The switches at the end of the class steer Janela and
// are also where it leaves what it saw.
class ImpressaoProcessoCasamento : public TFormCasamentoTeste {
protected:
    void SetUp() override
    {
        TFormCasamentoTeste::SetUp();
        TCartorio::SeloDigitalAtivo = true;
        TUsuarioLogado::CodigoDUXOR = "1";
        // The templates are looked for under the system folder, so it is pointed at the test's own
        // folder before the templates are written.
        TInfoConexao::PastaSistema = Pasta();
        QDir().mkpath(Modelos());
        DefineAbridorDocumento(&m_Abridor);
        RegistraFormulariosGED();
        // From here on modal windows opened through this hook reach Janela. The lambda holds this
        // fixture, so it is only valid while the fixture lives.
        DefineExibeModal([this](QDialog& p_Janela) { return Janela(p_Janela); });
        Sql("INSERT INTO ESCREVENTE (CODESCREVENTE, NOME, STATUS, ESCREVENTE, CARGO, CARGO_ZUZADADI) VALUES "
            "(1, 'MARIA', 'A', 'S', 'Escrevente', 'Escrevente')");
        Sql("INSERT INTO SELO_CLASSIFICACAO (IDSELO_CLASSIF, LETRA_SELO, VALOR_SELO) VALUES (1, 'NOR', 1.5)");
        int id = 0;
        // Ids 1, 2 and 3 go to acts 201, 203 and 214, the ones these tests expect to see recorded.
        for (int codigo : {201, 203, 214})
            Sql(QStringLiteral("INSERT INTO ATOS_TJ (ID_ATO, CODIGO_ATO, DESCRICAO, DESCRICAORESUMO, DESCRICAORECIBO, "
                               "VALOR, UTILIZA_SELO, POSSUI_FAIXA, STATUS, COR_SELO, IDSELO_CLASSIF) VALUES (%1, %2, "
                               "'ATO %2', 'ATO %2', 'RECIBO %2', 10, 'S', 'N', 'A', 'DG', 1)")
                    .arg(++id)
                    .arg(codigo));
        // Thirty free seals, NOR00001 to NOR00030. Each print that records an act uses one, and
        // one test makes several such prints in a row.
        for (int i = 1; i <= 30; ++i)
            Sql(QStringLiteral("INSERT INTO SELO_ESTOQUE (ID_SELO, NUMERO, STATUS, LETRAS, COR) VALUES (%1, "
                               "'NOR%2', 'D', 'NOR', 'DG')")
                    .arg(i)
                    .arg(i, 5, 10, QLatin1Char('0')));
        // The only process document on offer, which is why the menus are expected to hold exactly
        // one action. It is registered as EDITAL.DOC, while the template written below is
        // EDITAL.DOT.
        Sql("INSERT INTO MODELOPROCESSOCASA (CODMODPROCCASA, DESCRICAO, ARQUIVO, SITUACAO) VALUES "
            "(7, 'EDITAL DE PROCLAMAS', 'EDITAL.DOC', 'A')");
        const char* modelos[] = {"TERMO_CASA_CIV", "CERT_CASA_CIV", "CERT_CASA_CIV_2VIA", "CERT_CASA_CIV_INTEIRO",
                                 "CERT_CASA_CIV_RED", "COMUNICACAO_CASAMENTO", "HABILITACAO", "EDITAL"};
        // Each template carries its own file name as its kind, so a wrong choice of template shows
        // up in the printed text.
        for (const char* m : modelos)
            Modelo(QString(m) + ".DOT", m);
    }
    void TearDown() override
    {
        // The forms go first, while the opener, the folder and the user they may refer to are
        // still in place; the event rounds after it let their pending events run.
        m_Forms.clear();
        for (int i = 0; i < 3; ++i)
            QApplication::processEvents();
        // The opener is a member of this fixture, so the program-wide pointer to it has to be
        // dropped before the fixture is destroyed.
        DefineAbridorDocumento(nullptr);
        TInfoConexao::PastaSistema.clear();
        TUsuarioLogado::CodigoDUXOR.clear();
        TCartorio::SeloDigitalAtivo = false;
        TAtos_movimentoCTR::UltimoSeloObtido.clear();
        TFormCasamentoTeste::TearDown();
    }
    QString Modelos() const { return Pasta() + "MODELOS/"; }
    // A template that tells its kind, the party ("ele"/"ela") and its seal.
    void Modelo(const QString& p_Arquivo, const QString& p_Tipo) const
    {
        // With the entry's data the paragraph reads like "HABILITACAO: JOSE DA SILVA ele
        // [NOR00002]". When a print has no seal the #NUMERO_SELO# marker stays as written, and the
        // tests use that to recognise it.
        DocxTeste::Grava(Modelos() + p_Arquivo,
                         DocxTeste::Paragrafo({p_Tipo + ": #NOMENOIVO# #PESSOA# [#NUMERO_SELO#]"}), {}, true);
    }

    // No window waits on a user: each is answered here.
    int Janela(QDialog& p_Janela)
    {
        // The signer dialog: it is shown, recorded and then answered.
        if (auto* d = qobject_cast<TFrmSelExtraiCertidao*>(&p_Janela)) {
            d->show();
            // Recorded before a button is clicked, so the values are those the form gave the
            // dialog.
            m_Vistos.push_back({d->LblTitulo->text(), d->LblMensagem->text(), d->QZ_CheckBox_Gratuito->isChecked(),
                                d->QZ_CheckBox_Gratuito->isEnabled()});
            // Looks at the button page of the form opened last, while the print is still under
            // way. Without a form it gives true, the same as the value before a print.
            m_PainelDuranteImpressao = m_Forms.empty() ? true
                                                      : m_Forms.back()->PgCntrlBotoesProcesso_Casamento->currentWidget()
                                                            ->isEnabled();
            // With m_FechaAssinante the dialog is closed as a user giving up would do; otherwise
            // the document is generated.
            if (m_FechaAssinante)
                d->BtnFecharClick();
            else
                d->BtnGerarDocumentoClick();
            d->hide();
            // The outcome is read from the dialog's own gv_Liberado, because it was never run by
            // exec().
            return d->gv_Liberado ? int(QDialog::Accepted) : int(QDialog::Rejected);
        }
        // The act choice. m_Ato decides between cancelling, recording the act and consulting only.
        if (auto* a = qobject_cast<TfrmSelecaoAto*>(&p_Janela)) {
            a->show();
            ++m_AtosPedidos;
            // A disabled selection group means that the form fixed the act and the user cannot
            // pick another.
            m_AtoFixo = !a->RdGrpSelecao->isEnabled();
            if (m_Ato == TAto::Cancela) {
                a->BtBtnCancelar->click();
            } else {
                (m_Ato == TAto::Grava ? a->RdBtnGerarLancamento : a->RdBtnSomenteConsulta)->click();
                a->BtBtnConfirmar->click();
            }
            // A dialog still visible after the click did not accept it, so that counts as a
            // rejection; otherwise its own result is used.
            const int r = a->isVisible() ? int(QDialog::Rejected) : a->result();
            a->hide();
            return r;
        }
        if (qobject_cast<TFrmMostraSelo*>(&p_Janela))
            return QDialog::Accepted;
        // A window of another type goes to the test's own handler, or is rejected when the test
        // has set none, so nothing blocks.
        return m_Outra ? m_Outra(p_Janela) : int(QDialog::Rejected);
    }

    // A civil entry of book 3, page 12 back, of its own registration seal.
    void Entrada(int p_Processo, const QString& p_Noivo = "JOSE DA SILVA", const QString& p_Noiva = "MARIA SOUZA")
    {
        // The term is 40 plus the process number, so process 1 has term 41, the one expected in
        // the document titles.
        GravaEntrada(p_Processo, p_Noivo, p_Noiva, 1, "B0", 3, 12, "V", 40 + p_Processo);
        Sql(QStringLiteral("UPDATE NOIVO SET SEXO = 'M' WHERE CODNOIVO = %1").arg(p_Processo));
        Sql(QStringLiteral("UPDATE NOIVA SET SEXO = 'F' WHERE CODNOIVA = %1").arg(p_Processo));
        // The same registry number is written whatever the process. The test that generates
        // numbers sets it to null first.
        Sql(QStringLiteral("UPDATE CASAMENTO SET TIPOCASAMENTO = 'C', SITUACAOREGISTRO = 'A', GRATUITO = 'N', "
                           "DATAPROCESSO = '2026-04-01', DATAREGISTRO = '2026-05-10', DATACASAMENTO = '2026-05-10', "
                           "REGIMEDEBENS = 'CP', CODCIDADE = 10, MATRICULA = '12345601552026200003012000004512' "
                           "WHERE PROCESSO = %1")
                .arg(p_Processo));
    }
    // A process without a book.
    void Processo(int p_Processo)
    {
        // The names carry the number, so process 5 prints as NOIVO 5.
        GravaEntrada(p_Processo, QStringLiteral("NOIVO %1").arg(p_Processo), QStringLiteral("NOIVA %1").arg(p_Processo),
                     1, QString(), 0, 0, QString(), 0);
        // The book letter is set to a real null and no registration date is given, as the couple
        // is only being licensed at this stage.
        Sql(QStringLiteral("UPDATE CASAMENTO SET LETRA_LIVRO = NULL, TIPOCASAMENTO = 'C', SITUACAOREGISTRO = 'A', "
                           "GRATUITO = 'N', DATAPROCESSO = '2026-04-01', DATACASAMENTO = '2026-06-20', REGIMEDEBENS = "
                           "'CP', CODCIDADE = 10 WHERE PROCESSO = %1")
                .arg(p_Processo));
    }
    // The entry's own registration act and seal, recorded as the clerk does.
    QString AtoProprio(int p_Processo)
    {
        TTipoValorAto tipo = tvaNormal;
        // Records the act directly, without the form, on book B3 and page 012V with the entry's
        // term.
        const int movimento = TAtos_movimentoCTR::Selecionar_E_Gerar_Ato(
            TGrupoAtos::Casamento, DataServidor::Valor(), nullptr, "B3", "012V", "012V", 40 + p_Processo, "N", tipo,
            tamPrincipal, "N", "", 1, {"REGISTRO"}, {}, tbrNENHUMA, 0, false, "N", QString(), 0, QString());
        // Only a result above 1 is taken for the id of a recorded movement.
        EXPECT_GT(movimento, 1);
        // This link is what makes the act the entry's own. A copy's act is not linked this way, so
        // a communication of an entry that only had copies shows no seal.
        Sql(QStringLiteral("UPDATE CASAMENTO SET ID_MOVIMENTO = %1 WHERE PROCESSO = %2").arg(movimento).arg(p_Processo));
        return Selo(movimento);
    }
    // The seal number used by a movement, or an empty text when it took none.
    QString Selo(int p_Movimento) const
    {
        return Escalar(QStringLiteral("SELECT E.NUMERO FROM SELO_MOVIMENTO M JOIN SELO_ESTOQUE E ON E.ID_SELO = "
                                      "M.ID_SELO WHERE M.ID_MOVIMENTO = %1")
                           .arg(p_Movimento))
            .toString();
    }
    // Acts tied to the process so far. Tests that record a registration act first compare with a
    // count taken before the print, not with a fixed number.
    int Atos(int p_Processo) const
    {
        return Escalar(QStringLiteral("SELECT COUNT(*) FROM ATOS_MOV_REG WHERE PROCESSO = %1").arg(p_Processo)).toInt();
    }
    // Book, page and act code of the entry's last act.
    QString UltimoAto(int p_Processo) const
    {
        // Gives for example "B3|012V|214|NOR00002". A null page is turned into an empty text,
        // since it would otherwise make the whole concatenation null: hence "RF0||201|" with
        // nothing between the bars. The joins to the seal tables leave out an act that took no
        // seal.
        return Escalar(QStringLiteral("SELECT M.LIVRO || '|' || COALESCE(M.FOLHA, '') || '|' || T.CODIGO_ATO || '|' || E.NUMERO FROM "
                                      "ATOS_MOV_REG R JOIN ATOS_MOVIMENTO M ON M.ID_MOVIMENTO = R.ID_MOVIMENTO JOIN "
                                      "ATOS_TJ T ON T.ID_ATO = M.ID_ATO JOIN SELO_MOVIMENTO S ON S.ID_MOVIMENTO = "
                                      "M.ID_MOVIMENTO JOIN SELO_ESTOQUE E ON E.ID_SELO = S.ID_SELO WHERE R.PROCESSO = "
                                      "%1 ORDER BY R.ID_MOVIMENTO DESC ROWS 1")
                           .arg(p_Processo))
            .toString();
    }
    // The bodies of the documents handed to the opener since p_Desde.
    QStringList Documentos(int p_Desde) const
    {
        QStringList l;
        // The opener's list only grows within a test, so callers note its size before a print and
        // pass it here to read just the new documents.
        for (int i = p_Desde; i < m_Abridor.arquivos.size(); ++i) {
            TDocumentoWord lido;
            // A document that cannot be opened still takes its place in the list, so the
            // comparison fails on it and the count stays right.
            l << (lido.Abre(m_Abridor.arquivos.at(i)) ? lido.TextoCorpo().trimmed() : QStringLiteral("<ilegível>"));
        }
        return l;
    }
    // Opens the form in the given mode, filters its list by the process number and puts the
    // current row on it. It returns a reference, so a failed selection is reported by EXPECT and
    // the test goes on.
    TFrmProcessoCasamento& AbreNaLinha(int p_Tag, int p_Processo)
    {
        TFrmProcessoCasamento& f = Abre(p_Tag);
        Lista(f, QString::number(p_Processo));
        EXPECT_TRUE(Seleciona(f, p_Processo)) << Mensagens().join("|").toStdString();
        return f;
    }

    // How Janela answers the act choice: record the act, go on without one, or cancel.
    enum class TAto { Grava, SemAto, Cancela };
    TAto m_Ato = TAto::Grava;
    bool m_AtoFixo = false;
    // Counts the act choices opened in the whole test. Janela never resets it, so a later check
    // includes the earlier prints.
    int m_AtosPedidos = 0;
    bool m_FechaAssinante = false;
    bool m_PainelDuranteImpressao = true;
    std::vector<TDialogoVisto> m_Vistos;
    // A handler for the windows Janela does not know. It usually refers to locals of the test, so
    // it must not be called once the test body has ended.
    std::function<int(QDialog&)> m_Outra;
    TAbridorGravador m_Abridor;
};

// Goes through the print actions of registry mode on one entry. Terms, first certificates and
// communications carry the seal of the entry's registration, while copies and the licensing
// certificate record a new act with a seal of its own.
TEST_F(ImpressaoProcessoCasamento, EachPrintActionGivesItsDialogActBookSeal_AndDocuments)
{
    Entrada(1);
    const QString proprio = AtoProprio(1);
    ASSERT_FALSE(proprio.isEmpty());
    // Both label templates, in the letter case an office may keep them.
    Modelo("etiquetanoivo.dot", "ETIQUETA NOIVO");
    Modelo("EtiquetaNoiva.DOT", "ETIQUETA NOIVA");
    TFrmProcessoCasamento& f = AbreNaLinha(TFrmProcessoCasamento::FORM_REGISTRO, 1);
    ASSERT_EQ(f.PgCntrlBotoesProcesso_Casamento->currentWidget(), f.TbShtBotoesCasamento);
    const QString msg = "Impressão de documento de:\r\nJOSE DA SILVA\r\nMARIA SOUZA";
    const QString ato = "[ATO]";  // stands for the seal of the act this print recorded
    // Each row gives the expected state of the signer dialog, whether an act is asked for, its
    // book, page and code, and the documents in printing order. The free box can be changed in
    // exactly those rows where an act is asked for.
    const struct {
        QAction* acao;
        bool gratuito, escolha, pedeAto;
        const char* livroFolhaCodigo;
        QStringList documentos;
    } casos[] = {
        {f.ActnGerarTermo, false, false, false, "", {"TERMO_CASA_CIV: JOSE DA SILVA ele [" + proprio + "]"}},
        {f.ActnGerarCertidao, false, false, false, "", {"CERT_CASA_CIV: JOSE DA SILVA ele [" + proprio + "]"}},
        {f.Actn2ViaCertidao, false, true, true, "B3|012V|214", {"CERT_CASA_CIV_2VIA: JOSE DA SILVA ele " + ato}},
        {f.Actn2ViaCertidaoReduzida, false, true, true, "B3|012V|214", {"CERT_CASA_CIV_RED: JOSE DA SILVA ele " + ato}},
        {f.ActnCertidaoInteiroTeor, false, true, true, "B3|012V|214",
         {"CERT_CASA_CIV_INTEIRO: JOSE DA SILVA ele " + ato}},
        // Without a case in the Livro de Feitos the licensing act is of book RF0, page 0 (kept as none).
        {f.ActnCertidaoHabilitacao, false, true, true, "RF0||201", {"HABILITACAO: JOSE DA SILVA ele " + ato}},
        // A communication and its label carry the entry's own registration seal.
        {f.ActnComunicacaoNoivo, false, false, false, "",
         {"COMUNICACAO_CASAMENTO: JOSE DA SILVA ele [" + proprio + "]",
          "ETIQUETA NOIVO: JOSE DA SILVA ele [" + proprio + "]"}},
        {f.ActnComunicacaoNoiva, false, false, false, "",
         {"COMUNICACAO_CASAMENTO: JOSE DA SILVA ela [" + proprio + "]",
          "ETIQUETA NOIVA: JOSE DA SILVA ela [" + proprio + "]"}},
        {f.ActnComunicacaoNoivoNoiva, false, false, false, "",
         {"COMUNICACAO_CASAMENTO: JOSE DA SILVA ele [" + proprio + "]",
          "COMUNICACAO_CASAMENTO: JOSE DA SILVA ela [" + proprio + "]",
          "ETIQUETA NOIVO: JOSE DA SILVA ele [" + proprio + "]", "ETIQUETA NOIVA: JOSE DA SILVA ela [" + proprio + "]"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.acao->objectName().toStdString());
        m_Vistos.clear();
        // Set to true first, so that finding it false afterwards proves that the signer dialog was
        // seen and that the buttons were off at that moment.
        m_PainelDuranteImpressao = true;
        const int antes = Atos(1), documentos = m_Abridor.arquivos.size();
        ASSERT_TRUE(c.acao->isEnabled());
        c.acao->trigger();
        ASSERT_EQ(m_Vistos.size(), 1u) << Mensagens().join("|").toStdString();
        EXPECT_EQ(m_Vistos[0].mensagem, msg);
        EXPECT_EQ(m_Vistos[0].gratuito, c.gratuito);
        EXPECT_EQ(m_Vistos[0].escolha, c.escolha);
        EXPECT_FALSE(m_PainelDuranteImpressao);
        EXPECT_TRUE(f.TbShtBotoesCasamento->isEnabled());
        // Fatal, since the last act read below would otherwise belong to an earlier print.
        ASSERT_EQ(Atos(1), antes + (c.pedeAto ? 1 : 0)) << Mensagens().join("|").toStdString();
        QStringList esperados = c.documentos;
        if (c.pedeAto) {
            // Empty parts are kept by split, so "RF0||201|NOR00005" still gives the book, an empty
            // page, the code and the seal at their places.
            const QStringList ultimo = UltimoAto(1).split('|');
            EXPECT_EQ(ultimo.mid(0, 3).join('|').toStdString(), c.livroFolhaCodigo);
            // Puts the seal just recorded where the table has [ATO], so "HABILITACAO: JOSE DA
            // SILVA ele [ATO]" ends in a real number that could not be known beforehand.
            esperados.replaceInStrings(ato, "[" + ultimo.value(3) + "]");
            // The new act must have taken a fresh seal and not the one of the registration.
            EXPECT_NE(ultimo.value(3), proprio);
        }
        EXPECT_EQ(Documentos(documentos), esperados) << Mensagens().join("|").toStdString();
    }
    // The licensing certificate's dialog names it in its title.
    f.ActnCertidaoHabilitacao->trigger();
    EXPECT_EQ(m_Vistos.back().titulo, "Gerar Certidão de Habilitação");

    // A process document of the control menu needs no act and carries no seal.
    m_Vistos.clear();
    const int atos = Atos(1), documentos = m_Abridor.arquivos.size();
    ASSERT_EQ(f.MnDocumentosProcesso->actions().size(), 1);
    f.MnDocumentosProcesso->actions().first()->trigger();
    ASSERT_EQ(m_Vistos.size(), 1u);
    EXPECT_EQ(m_Vistos[0].titulo, "Gerar Edital de Proclamas");
    EXPECT_TRUE(m_Vistos[0].escolha);
    EXPECT_EQ(Atos(1), atos);
    // The marker printed as it stands shows that neither the registration's seal nor that of the
    // last copy got into the document.
    EXPECT_EQ(Documentos(documentos), QStringList{"EDITAL: JOSE DA SILVA ele [#NUMERO_SELO#]"});
}

// The template is looked for before the act is asked for. In the other order the office would be
// left with a recorded act and a used seal but no document.
TEST_F(ImpressaoProcessoCasamento, AMissingTemplateChargesNothingAndUsesNoSeal)
{
    Processo(2);
    ASSERT_TRUE(QFile::remove(Modelos() + "HABILITACAO.DOT"));
    TFrmProcessoCasamento& f = AbreNaLinha(TFrmProcessoCasamento::FORM_PROCESSO, 2);
    const QString livres = "SELECT COUNT(*) FROM SELO_ESTOQUE WHERE STATUS = 'D'";
    // Both counts are taken before the print and have to be the same after the refused one.
    const int selos = Escalar(livres).toInt(), movimentos = Escalar("SELECT COUNT(*) FROM ATOS_MOVIMENTO").toInt();
    f.ActnCertidaoHabilitacao->trigger();
    // The act choice was not even shown.
    EXPECT_EQ(m_AtosPedidos, 0);
    EXPECT_EQ(Escalar(livres).toInt(), selos);
    EXPECT_EQ(Escalar("SELECT COUNT(*) FROM ATOS_MOVIMENTO").toInt(), movimentos);
    EXPECT_EQ(Atos(2), 0);
    EXPECT_TRUE(m_Abridor.arquivos.isEmpty());
    EXPECT_TRUE(Mensagens().join("|").contains("Arquivo não localizado.")) << Mensagens().join("|").toStdString();
    EXPECT_TRUE(Mensagens().join("|").contains("HABILITACAO.DOT")) << Mensagens().join("|").toStdString();

    // Back in its place, the same action charges the act and prints.
    Modelo("HABILITACAO.DOT", "HABILITACAO");
    f.ActnCertidaoHabilitacao->trigger();
    EXPECT_EQ(m_AtosPedidos, 1);
    EXPECT_EQ(Atos(2), 1);
    // Exactly one seal is gone after both attempts, so the first one used none.
    EXPECT_EQ(Escalar(livres).toInt(), selos - 1);
    EXPECT_EQ(m_Abridor.arquivos.size(), 1);
}

// Three ways in which a print ends early or without an act, plus a cancelled entry. After each of
// the first three the button page has to be enabled again, or the clerk could not print any more.
TEST_F(ImpressaoProcessoCasamento, ARefusedActOrAClosedDialogPrintsNothingAndTheButtonsComeBack)
{
    Entrada(1);
    TFrmProcessoCasamento& f = AbreNaLinha(TFrmProcessoCasamento::FORM_REGISTRO, 1);
    int documentos = m_Abridor.arquivos.size();
    // The act choice cancelled: no document, no act.
    m_Ato = TAto::Cancela;
    f.BtnGerar2ViaCertidao->click();
    EXPECT_EQ(m_Abridor.arquivos.size(), documentos);
    // Entrada records no act by itself, so the count starts at 0 in this test.
    EXPECT_EQ(Atos(1), 0);
    EXPECT_TRUE(f.TbShtBotoesCasamento->isEnabled());
    // "Somente consulta": the copy is printed without a seal, never another act's.
    m_Ato = TAto::SemAto;
    f.BtnGerar2ViaCertidao->click();
    // The copy is printed all the same, with the marker left in place of a number.
    EXPECT_EQ(Documentos(documentos), QStringList{"CERT_CASA_CIV_2VIA: JOSE DA SILVA ele [#NUMERO_SELO#]"});
    EXPECT_EQ(Atos(1), 0);
    EXPECT_TRUE(f.TbShtBotoesCasamento->isEnabled());
    documentos = m_Abridor.arquivos.size();
    m_Ato = TAto::Grava;
    // Now the signer dialog is closed, before anything is generated.
    m_FechaAssinante = true;
    f.BtnGerarTermo->click();
    EXPECT_EQ(m_Abridor.arquivos.size(), documentos);
    EXPECT_TRUE(f.TbShtBotoesCasamento->isEnabled());
    m_FechaAssinante = false;

    // A cancelled entry is refused before any dialog or act.
    Sql("UPDATE CASAMENTO SET SITUACAOREGISTRO = 'C' WHERE PROCESSO = 1");
    // The list is read again because its current row was loaded before the status was changed in
    // the database.
    Lista(f, "1");
    ASSERT_TRUE(Seleciona(f, 1));
    m_Vistos.clear();
    Gravador().Limpa();
    f.ActnCertidaoInteiroTeor->trigger();
    EXPECT_TRUE(m_Vistos.empty());
    // The two choices are the cancelled one and the consultation. Neither the term nor the
    // cancelled entry opened another.
    EXPECT_EQ(m_AtosPedidos, 2);
    EXPECT_EQ(Mensagens(), QStringList{"Este Registro está cancelado.\r\nImpressão não permitida."});
}

// The last seal obtained is shared by the whole program. The test makes it belong to entry 2 and
// then prints communications of entry 1, which must take the seal from their own entry.
TEST_F(ImpressaoProcessoCasamento, AcommunicationRightAfterAnotherEntrysActCarriesItsOwnSealAndLabelsFollowTheTemplates)
{
    Entrada(1);
    Entrada(2, "PEDRO ALVES", "ANA LIMA");
    const QString proprio = AtoProprio(1);
    // Another entry's copy takes a seal: the program-wide last seal is that one now.
    TFrmProcessoCasamento& f = AbreNaLinha(TFrmProcessoCasamento::FORM_REGISTRO, 2);
    f.Actn2ViaCertidao->trigger();
    ASSERT_EQ(Atos(2), 1);
    const QString outro = UltimoAto(2).section('|', 3);
    // Checks the starting point: without a foreign seal in the shared value, the checks below
    // would prove nothing.
    ASSERT_EQ(TAtos_movimentoCTR::UltimoSeloObtido, outro);
    ASSERT_NE(outro, proprio);

    Lista(f, "1");
    ASSERT_TRUE(Seleciona(f, 1));
    // No label template: the communication alone.
    int documentos = m_Abridor.arquivos.size();
    f.ActnComunicacaoNoiva->trigger();
    EXPECT_EQ(Documentos(documentos), QStringList{"COMUNICACAO_CASAMENTO: JOSE DA SILVA ela [" + proprio + "]"});
    documentos = m_Abridor.arquivos.size();
    f.ActnComunicacaoNoivoNoiva->trigger();
    // Two communications and no label, as neither label template exists yet.
    EXPECT_EQ(Documentos(documentos).size(), 2);
    // Only the bride's label template: the bride's communication prints it,
    // the groom's does not.
    Modelo("ETIQUETANOIVA.dot", "ETIQUETA NOIVA");
    documentos = m_Abridor.arquivos.size();
    f.ActnComunicacaoNoivo->trigger();
    // The bride's label template now exists, but a communication for the groom looks only for his
    // own.
    EXPECT_EQ(Documentos(documentos), QStringList{"COMUNICACAO_CASAMENTO: JOSE DA SILVA ele [" + proprio + "]"});
    documentos = m_Abridor.arquivos.size();
    f.ActnComunicacaoNoivoNoiva->trigger();
    // Both communications come first and the labels after them, so a label without a template
    // leaves no gap in the order.
    EXPECT_EQ(Documentos(documentos),
              QStringList({"COMUNICACAO_CASAMENTO: JOSE DA SILVA ele [" + proprio + "]",
                           "COMUNICACAO_CASAMENTO: JOSE DA SILVA ela [" + proprio + "]",
                           "ETIQUETA NOIVA: JOSE DA SILVA ela [" + proprio + "]"}));
    // An entry without a registration act of its own: no seal, never the other's.
    Lista(f, "2");
    ASSERT_TRUE(Seleciona(f, 2));
    documentos = m_Abridor.arquivos.size();
    f.ActnComunicacaoNoivo->trigger();
    // Entry 2 does have an act, that of the copy, but no registration movement of its own, so the
    // marker stays.
    EXPECT_EQ(Documentos(documentos), QStringList{"COMUNICACAO_CASAMENTO: PEDRO ALVES ele [#NUMERO_SELO#]"});
}

TEST_F(ImpressaoProcessoCasamento, InProcessModeOnlyTheLicensingCertificateTakesAnActOfTheCasesBook)
{
    Processo(5);
    // A case in book 7, page 21, from which the act's book becomes RF7 and its page 21; without a
    // case the same certificate is recorded on RF0 with no page.
    Sql("INSERT INTO FEITO (CODFEITO, PROCESSO, LIVROFEITO, FOLHAFEITO) VALUES (1, 5, 7, 21)");
    TFrmProcessoCasamento& f = AbreNaLinha(TFrmProcessoCasamento::FORM_PROCESSO, 5);
    // Process mode shows its own page of buttons, so the checks on enabling look at this page and
    // not at that of the registry.
    ASSERT_EQ(f.PgCntrlBotoesProcesso_Casamento->currentWidget(), f.TbShtBotoesProcesso);
    m_Vistos.clear();
    f.BtnCertidaoHabilitacao->click();
    ASSERT_EQ(m_Vistos.size(), 1u) << Mensagens().join("|").toStdString();
    EXPECT_TRUE(m_Vistos[0].escolha);
    ASSERT_EQ(Atos(5), 1) << Mensagens().join("|").toStdString();
    EXPECT_EQ(UltimoAto(5).section('|', 0, 2), "RF7|21|201");
    EXPECT_TRUE(f.TbShtBotoesProcesso->isEnabled());

    // The process documents of the drop-down: no act.
    const int documentos = m_Abridor.arquivos.size();
    ASSERT_EQ(f.PopupMenuProcesso->actions().size(), 1);
    f.PopupMenuProcesso->actions().first()->trigger();
    // Still the one act of the certificate: the process document added none.
    EXPECT_EQ(Atos(5), 1);
    EXPECT_EQ(Documentos(documentos), QStringList{"EDITAL: NOIVO 5 ele [#NUMERO_SELO#]"});
}

TEST_F(ImpressaoProcessoCasamento, TheRegistryNumberFollowsTheBookOfTheEntryAndIsCopiedWithAndWithoutBlanks)
{
    // The office code is program-wide and is cleared on the last line of the test.
    TInfoEmpresa::CodServentia = "123456";
    // The fifteenth digit goes with the book's letter, 2 for B0 and 3 for B1. The two unions show
    // that the type alone does not settle it.
    const struct {
        const char *tipo, *letra, *data;
        char digito;
    } casos[] = {
        {"C", "B0", "2026-05-10", '2'},  // civil
        {"U", "B0", "2021-05-10", '2'},  // stable union in Livro B
        {"U", "B1", "2019-05-10", '3'},  // stable union in Livro B-Auxiliar
        {"R", "B1", "2026-05-10", '3'},  // religious
    };
    int processo = 0;
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.tipo) + c.letra);
        ++processo;
        Entrada(processo);
        // Overrides what Entrada wrote and empties the registry number, so the number read later
        // can only come from the action. The three texts are replaced in one call, so none of them
        // can be taken for a marker.
        Sql(QStringLiteral("UPDATE CASAMENTO SET TIPOCASAMENTO = '%1', LETRA_LIVRO = '%2', DATAREGISTRO = '%3', "
                           "MATRICULA = NULL WHERE PROCESSO = %4")
                .arg(c.tipo, c.letra, c.data)
                .arg(processo));
        TFrmProcessoCasamento& f = AbreNaLinha(TFrmProcessoCasamento::FORM_REGISTRO, processo);
        f.MnGerarMatricula->trigger();
        // Read from the list's own row, which shows that the action updated the screen; the query
        // below checks the database as well.
        const QString matricula = f.CDSConsulta().CampoPorNome("MATRICULA").ComoTexto().trimmed();
        ASSERT_EQ(matricula.size(), 32) << Mensagens().join("|").toStdString();
        // The book's kind is the 15th digit.
        EXPECT_EQ(matricula.at(14), QLatin1Char(c.digito));
        EXPECT_EQ(Escalar(QStringLiteral("SELECT MATRICULA FROM CASAMENTO WHERE PROCESSO = %1").arg(processo)).toString(),
                  matricula);
        f.MnCopiarMatriculaComEspacos->trigger();
        const QStringList grupos = QApplication::clipboard()->text().split(' ');
        QList<int> tamanhos;
        for (const QString& g : grupos)
            tamanhos << g.size();
        // The sizes add up to 32. The first four groups hold 6 + 2 + 2 + 4 = 14 digits, so the
        // book's kind is a group of its own at index 14.
        EXPECT_EQ(tamanhos, QList<int>({6, 2, 2, 4, 1, 5, 3, 7, 2}));
        EXPECT_EQ(grupos.join(QString()), matricula);
        f.MnCopiarMatriculaSemEspacos->trigger();
        EXPECT_EQ(QApplication::clipboard()->text(), matricula);
    }
    TInfoEmpresa::Limpa();
}

TEST_F(ImpressaoProcessoCasamento, TheActionsThatNeedARowSaySoWithoutOne)
{
    Entrada(1);
    TFrmProcessoCasamento& f = AbreNaLinha(TFrmProcessoCasamento::FORM_REGISTRO, 1);
    // Closing the list's data leaves the form open without a current row.
    f.CDSConsulta().Fecha();
    Gravador().Limpa();
    f.ActnGerarMatricula->trigger();
    f.ActnGerarTermo->trigger();
    f.ActnVerAtosPraticados->trigger();
    f.Actn2ViaCertidaoCRC->trigger();
    // The handlers of some actions are called directly; this one is the annotation's, and it has
    // to check for a row by itself.
    f.ActnAverbacaoExecute();
    f.BtnSIG_EX->click();
    f.ActnExportarProcessoXML->trigger();
    f.ActnControleSIRC->trigger();
    // One message for each call above, in the same order, so the calls and this list have to be
    // changed together.
    EXPECT_EQ(Mensagens(), QStringList({"Nenhuma registro selecionado para gerar matrícula.",
                                        "Nenhuma registro selecionado para impressão.",
                                        "Nenhum Registro selecionado para ver Atos praticados.",
                                        "Nenhum registro selecionado para gerar Certidão.",
                                        "Nenhum nome selecionado para Averbação.",
                                        "Nenhum registro selecionado para gerar Ato SIG-EX.",
                                        "Nenhum Processo selecionado para exportar.", "Nenhum registro selecionado."}));
    EXPECT_TRUE(m_Abridor.arquivos.isEmpty());
}

// The file for the CRC must not exist unless its act was recorded, so the test first cancels the
// act and then accepts it.
TEST_F(ImpressaoProcessoCasamento, TheCRCFileIsWrittenOnlyAfterItsActAndTheSealSystemActIsOfItsGroup)
{
    Entrada(1);
    const QString arquivo = PastaPrograma() + "CRC/CERTIDAO/CASAMENTO/JOSE DA SILVA_MARIA SOUZA.XML";
    // The file lies under the program's folder and may remain from an earlier run, which would
    // spoil the check that a cancelled act writes nothing.
    QFile::remove(arquivo);
    TFrmProcessoCasamento& f = AbreNaLinha(TFrmProcessoCasamento::FORM_REGISTRO, 1);
    m_Ato = TAto::Cancela;
    Gravador().Limpa();
    f.Actn2ViaCertidaoCRC->trigger();
    // The kind of act is fixed by the form for this copy, and the user can only confirm or cancel.
    EXPECT_TRUE(m_AtoFixo);
    EXPECT_TRUE(Mensagens().value(0).startsWith("Este procedimento irá gerar um arquivo XML a ser importado\r\n"));
    EXPECT_FALSE(QFile::exists(arquivo));
    EXPECT_EQ(Atos(1), 0);
    m_Ato = TAto::Grava;
    f.Actn2ViaCertidaoCRC->trigger();
    ASSERT_EQ(Atos(1), 1);
    EXPECT_EQ(UltimoAto(1).section('|', 0, 2), "B3|012V|214");
    EXPECT_TRUE(QFile::exists(arquivo)) << Mensagens().join("|").toStdString();
    QFile::remove(arquivo);

    // The seal-system act: its page as stored, the act of its own group.
    f.BtnSIG_EX->click();
    EXPECT_TRUE(m_AtoFixo);
    ASSERT_EQ(Atos(1), 2);
    // The page here is "12", without the padding and the side of "012V" in the copy's act, and the
    // code is 203 instead of 214.
    EXPECT_EQ(UltimoAto(1).section('|', 0, 2), "B3|12|203");
}

TEST_F(ImpressaoProcessoCasamento, TheExportNamesItsFileInTempBesideTheProgramAndTellsTheWritersReason)
{
    Entrada(1);
    TFrmProcessoCasamento& f = AbreNaLinha(TFrmProcessoCasamento::FORM_REGISTRO, 1);
    // Blanks become underscores, and the E between the names has two on each side.
    const QString arquivo = PastaPrograma() + "TEMP/PROCESSO_CASAMENTO_JOSE_DA_SILVA__E__MARIA_SOUZA.XML";
    QFile::remove(arquivo);
    Gravador().Limpa();
    f.ActnExportarProcessoXML->trigger();
    ASSERT_EQ(Gravador().mensagens.size(), 1);
    EXPECT_EQ(Gravador().mensagens[0].texto,
              "Processo de casamento exportado com sucesso!\r\n" + QDir::toNativeSeparators(arquivo));
    // The message points to the folder, not to the file itself.
    EXPECT_EQ(Gravador().mensagens[0].caminhoArquivo, PastaPrograma() + "TEMP");
    EXPECT_TRUE(QFile::exists(arquivo));

    // A file that cannot be written: the writer's reason, no success.
    QFile::remove(arquivo);
    // A directory with the file's own name is put in its place, so opening it for writing must
    // fail.
    ASSERT_TRUE(QDir().mkpath(arquivo));
    Gravador().Limpa();
    f.ActnExportarProcessoXML->trigger();
    ASSERT_EQ(Gravador().mensagens.size(), 1);
    EXPECT_TRUE(Gravador().mensagens[0].texto.startsWith("Erro ao exportar processo de casamento!\r\n"));
    // The text has to be longer than its heading, which shows that a reason follows without fixing
    // its wording.
    EXPECT_GT(Gravador().mensagens[0].texto.size(), QString("Erro ao exportar processo de casamento!\r\n").size());
    // Removed again, because the folder is outside the test's own and would block the next export
    // of this couple.
    QDir().rmdir(arquivo);

    // Only on the list page.
    f.ExibePagina(peDados, f.TbShtDados);
    Gravador().Limpa();
    // Called directly, so that the handler's own check of the page is what answers.
    f.ActnExportarProcessoXMLExecute();
    EXPECT_EQ(Mensagens(), QStringList{"Opção disponível somente na tela de consulta."});
}

// Reads what the form hands over to other windows: the document parameters, the SIRC data and the
// lines for the annotation.
TEST_F(ImpressaoProcessoCasamento, DocumentManagementSirCStampAnnotationAndActsTakeTheMarriagesValues)
{
    Entrada(1);
    TFrmProcessoCasamento& f = AbreNaLinha(TFrmProcessoCasamento::FORM_REGISTRO, 1);
    QMap<QString, QString> parametros;
    QString classe;
    QStringList linhas;
    int averbacoes = 0;
    // Except for the SIRC one, the windows are only looked at and then rejected, as the test needs
    // just the values they were given.
    m_Outra = [&](QDialog& p_Janela) {
        if (auto* g = dynamic_cast<TFrmGEDParametros*>(&p_Janela)) {
            // The class name comes from the actual window, so one branch serves both scanning and
            // viewing.
            classe = QString::fromLatin1(g->metaObject()->className());
            parametros = g->ParametrosDocumento();
        } else if (p_Janela.property(AverbacaoRegistro::PROP_NOVO).isValid()) {
            ++averbacoes;
            linhas = p_Janela.property(AverbacaoRegistro::PROP_NOVO).toStringList();
        } else if (auto* d = qobject_cast<TFrmSIRC_DataEnvio*>(&p_Janela)) {
            d->show();
            EXPECT_EQ(d->QZ_TextEdit_Tipo->text(), "Registro de Casamento");
            EXPECT_EQ(d->QZ_TextEdit_Nome->text(), "JOSE DA SILVA e MARIA SOUZA");
            EXPECT_FALSE(d->QZ_CheckBox_AtualizadoSIRC->isVisible());
            // The "not sent" box is unticked before the date is given, as a clerk entering a
            // sending date would do.
            d->QZ_CheckBox_NaoEnviadoSIRC->setChecked(false);
            d->QZ_DateEdit_DataEnvioSIRC->DefineData(Dia(15, 5, 2026));
            d->BtnOkClick();
            d->hide();
            return d->result();
        }
        return int(QDialog::Rejected);
    };
    f.Btn_GED_DigitalizarCasamento->click();
    EXPECT_EQ(classe, "TFrmGED_Digitalizacao");
    EXPECT_EQ(parametros.value("GRUPO"), "2");
    // The key is the process number, and the term 41 in the title is 40 plus that number.
    EXPECT_EQ(parametros.value("CHAVE TABELA"), "1");
    EXPECT_EQ(parametros.value("TITULO1"), "Noivos: JOSE DA SILVA e MARIA SOUZA");
    EXPECT_EQ(parametros.value("TITULO2"), "Livro: 3 Folha: 12V Termo: 41");
    EXPECT_EQ(parametros.value("SUGESTÃO NOME ARQUIVO"), "L3_F12V_T41");
    f.Btn_GED_VisualizarCasamento->click();
    EXPECT_EQ(classe, "TFrmGED_Visualizacao");
    // The viewing title is put together differently from the scanning one: it leaves out the side
    // of the page.
    EXPECT_EQ(parametros.value("TITULO2"), "Registro: Lv 3Fl 12Termo 41");

    // The SIRC stamp: no "Atualizado SIRC" for a marriage.
    f.ActnControleSIRC->trigger();
    // The cast gives the date as plain text in year-month-day order, so the comparison does not
    // depend on how a date value is converted.
    EXPECT_EQ(Escalar("SELECT CAST(ENVIADO_SIRC AS VARCHAR(10)) FROM CASAMENTO WHERE PROCESSO = 1").toString(),
              "2026-05-15");
    EXPECT_EQ(Escalar("SELECT INFORMACAO FROM UC_AUDITORIA WHERE TABELA = 'CASAMENTO' AND FORMULARIO = "
                      "'FrmProcessoCasamento' AND CHAVE = 'PROCESSO = 1'")
                  .toString(),
              " Data Envio SIRC: 15/05/2026");

    // The annotation form by its class name, once registered.
    if (!ClasseFormularioRegistrada(TCasamentoCTR::Especie().ClasseAverbacao))
        RegistraClasseFormulario<QDialog>(TCasamentoCTR::Especie().ClasseAverbacao);
    f.ActnAverbacaoExecute();
    EXPECT_EQ(averbacoes, 1);
    EXPECT_EQ(linhas, QStringList({"PROCESSO=1", "DATAREGISTRO=10/05/2026", "FORMATOLIVRO=CASA_CIVIL",
                                   "NOME=JOSE DA SILVA e MARIA SOUZA"}));

    // A process of a religious marriage in process mode: group 3 and the process number.
    Processo(5);
    // Changed before the form is opened, so the row is loaded with the religious type.
    Sql("UPDATE CASAMENTO SET TIPOCASAMENTO = 'R' WHERE PROCESSO = 5");
    TFrmProcessoCasamento& p = AbreNaLinha(TFrmProcessoCasamento::FORM_PROCESSO, 5);
    p.Btn_GED_DigitalizarProcesso->click();
    EXPECT_EQ(parametros.value("GRUPO"), "3");
    EXPECT_EQ(parametros.value("TITULO2"), "Processo: 5");
    // A process has no book, page or term yet, so no file name is suggested.
    EXPECT_EQ(parametros.value("SUGESTÃO NOME ARQUIVO"), "");
}

TEST_F(ImpressaoProcessoCasamento, AddressCopiesAskWhenTheTargetIsFilledAndNoChangesNothing)
{
    TFrmProcessoCasamento& f = Abre(TFrmProcessoCasamento::FORM_PROCESSO);
    // The groom and his father get different addresses and cities, 20 and 30, so that the result
    // shows which of them was copied.
    f.PaginaNoivo.Endereco->setText("RUA UM");
    f.PaginaNoivo.NumPredio->setText("10");
    f.PaginaNoivo.Compl->setText("AP 2");
    f.PaginaNoivo.Bairro->setText("CENTRO");
    f.PaginaNoivo.Cidade->PesquisaComboEdit->setText("20");
    f.PaginaNoivo.Pai->QZ_TextEdit_Endereco->setText("RUA DO PAI");
    f.PaginaNoivo.Pai->QZ_TextEdit_NumPredio->setText("5");
    f.PaginaNoivo.Pai->QZ_TextEdit_Bairro->setText("VILA");
    f.PaginaNoivo.Pai->PnlPesquisaCidadeRes->PesquisaComboEdit->setText("30");

    // An empty target takes the address without a question.
    Gravador().Limpa();
    f.BtnCopiarEnderecoNoivo_Noiva->click();
    EXPECT_TRUE(Gravador().mensagens.isEmpty());
    EXPECT_EQ(f.PaginaNoiva.Endereco->text(), "RUA UM");
    EXPECT_EQ(f.PaginaNoiva.Compl->text(), "AP 2");
    EXPECT_EQ(f.PaginaNoiva.Cidade->PesquisaComboEdit->text(), "20");

    // The rows depend on their order. The groom's mother copies from his father, who holds RUA UM
    // and city 20 only because the row before replaced RUA DO PAI; the bride's parents likewise
    // get what the first row gave the bride.
    const struct {
        QAbstractButton* botao;
        QLineEdit* endereco;
        TPnlPesquisa* cidade;
        const char* pergunta;
        const char *novoEndereco, *novaCidade;
    } casos[] = {
        {f.BtnCopiarEnderecoNoivo_Noiva, f.PaginaNoiva.Endereco, f.PaginaNoiva.Cidade,
         "O endereço da Noiva já está preenchido.\r\nSubstituir pelo endereço do Noivo mesmo assim?", "RUA UM", "20"},
        {f.PaginaNoivo.Pai->BtnCopiarEnderecoPais, f.PaginaNoivo.Pai->QZ_TextEdit_Endereco,
         f.PaginaNoivo.Pai->PnlPesquisaCidadeRes,
         "O endereço do Pai do Noivo já está preenchido.\r\nSubstituir pelo endereço do Noivo mesmo assim?", "RUA UM",
         "20"},
        {f.PaginaNoivo.Mae->BtnCopiarEnderecoPais, f.PaginaNoivo.Mae->QZ_TextEdit_Endereco,
         f.PaginaNoivo.Mae->PnlPesquisaCidadeRes,
         "O endereço da Mãe do Noivo já está preenchido.\r\nSubstituir pelo endereço do Pai do Noivo mesmo assim?",
         "RUA UM", "20"},
        {f.PaginaNoiva.Pai->BtnCopiarEnderecoPais, f.PaginaNoiva.Pai->QZ_TextEdit_Endereco,
         f.PaginaNoiva.Pai->PnlPesquisaCidadeRes,
         "O endereço do Pai da Noiva já está preenchido.\r\nSubstituir pelo endereço da Noiva mesmo assim?", "RUA UM",
         "20"},
        {f.PaginaNoiva.Mae->BtnCopiarEnderecoPais, f.PaginaNoiva.Mae->QZ_TextEdit_Endereco,
         f.PaginaNoiva.Mae->PnlPesquisaCidadeRes,
         "O endereço da Mãe da Noiva já está preenchido.\r\nSubstituir pelo endereço do Pai da Noiva mesmo assim?",
         "RUA UM", "20"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.pergunta);
        // The target is filled with an address found nowhere else, which raises the question and
        // makes both answers visible.
        c.endereco->setText("OUTRA RUA");
        c.cidade->PesquisaComboEdit->setText("40");
        // No: nothing changes.
        Gravador().Limpa();
        Gravador().Responde(RESP_NAO);
        c.botao->click();
        ASSERT_EQ(Gravador().mensagens.size(), 1);
        EXPECT_EQ(Gravador().mensagens[0].texto, c.pergunta);
        // The first button is the default here, unlike the confirmation of a union out of court.
        EXPECT_EQ(Gravador().mensagens[0].botaoPadrao, MSG_BOTAO_PADRAO_1);
        EXPECT_EQ(c.endereco->text(), "OUTRA RUA");
        EXPECT_EQ(c.cidade->PesquisaComboEdit->text(), "40");
        // Yes: the source's address and city.
        Gravador().Limpa();
        Gravador().Responde(RESP_SIM);
        c.botao->click();
        EXPECT_EQ(c.endereco->text(), c.novoEndereco);
        EXPECT_EQ(c.cidade->PesquisaComboEdit->text(), c.novaCidade);
    }
}

// Drives the standard-text search once it is up.
void QuandoAbrirConsulta(std::function<void(TFrmConsulta&)> p_Acao)
{
    // The click that opens the search does not return until the window is closed, so the driver
    // has to be started before it and look for the window every 10 ms.
    auto* timer = new QTimer;
    QObject::connect(timer, &QTimer::timeout, [timer, p_Acao] {
        auto* j = qobject_cast<TFrmConsulta*>(QApplication::activeModalWidget());
        if (!j)
            return;
        // Stopped at the first sighting, so that the action is run once only.
        timer->stop();
        timer->deleteLater();
        // The short delay lets the window finish opening. With the window as context, the call is
        // dropped if the window is gone by then.
        QTimer::singleShot(50, j, [j, p_Acao] { p_Acao(*j); });
    });
    timer->start(10);
}

TEST_F(ImpressaoProcessoCasamento, EachTextButtonOffersTheTextsOfItsOwnKeyAndAppendsToItsField)
{
    TFrmConsulta::Registra();
    int codigo = 0;
    // Each text contains its own key, so the text "texto BTBTNOBSPROCESSO" tells which button it
    // was offered to.
    for (const char* chave : {"SPDBTNANOTACAO", "BTBTNTESTEMUNHAPROCESSO", "BTBTNTESTEMUNHACASAMENTO", "BTBTNOBSPROCESSO"})
        Sql(QStringLiteral("INSERT INTO TEXTOPADRAO (CODTEXTO, MODULO, OBJETOCAMPO, TEXTO) VALUES (%1, 'C', '%2', "
                           "'texto %2')")
                .arg(++codigo)
                .arg(QString::fromLatin1(chave)));
    // Another module's text of the same key is never offered.
    Sql("INSERT INTO TEXTOPADRAO (CODTEXTO, MODULO, OBJETOCAMPO, TEXTO) VALUES (9, 'N', 'BTBTNOBSPROCESSO', 'nascimento')");
    TFrmProcessoCasamento& f = Abre(TFrmProcessoCasamento::FORM_PROCESSO);
    // Two fields start with text and two empty, to cover both appending and the first text of a
    // field.
    f.QZ_TextEdit_AnotacaoRegime->setText("Pacto.");
    f.MemoObs->setPlainText("Início.");
    // The two witness buttons share one title, so only the key and the field tell them apart. The
    // field is read through a function because some are line edits and others text boxes.
    const struct {
        QAbstractButton* botao;
        const char *titulo, *chave;
        std::function<QString()> campo;
        QString antes;
    } casos[] = {
        {f.BtnTextoPadraoAnotacaoRegime, "Consulta - Texto padronizado Anotação Regime de Bens", "SPDBTNANOTACAO",
         [&f] { return f.QZ_TextEdit_AnotacaoRegime->text(); }, "Pacto."},
        {f.BtnTextoPadraoTestemunhaProcesso, "Consulta - Texto padronizado Testemunha Processo",
         "BTBTNTESTEMUNHAPROCESSO", [&f] { return f.MemoTestProcesso->toPlainText(); }, ""},
        {f.BtnTextoPadraoTestemunhaCasamento, "Consulta - Texto padronizado Testemunha Processo",
         "BTBTNTESTEMUNHACASAMENTO", [&f] { return f.MemoTestCasamento->toPlainText(); }, ""},
        {f.BtnTextoPadronizado, "Consulta - Texto padronizado observações", "BTBTNOBSPROCESSO",
         [&f] { return f.MemoObs->toPlainText(); }, "Início."},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.chave);
        QString titulo;
        QStringList textos;
        QuandoAbrirConsulta([&](TFrmConsulta& j) {
            titulo = j.windowTitle();
            // The percent sign matches any text, so the list shows whatever the button's own
            // filter lets through.
            j.LbldEdtPesquisarPor->setText("%");
            j.findChild<QToolButton*>("SpdBtnLocalizar")->click();
            TDataSetMemoria& ds = j.CDSConsulta();
            for (ds.Primeiro(); ds.Ativo() && !ds.Fim(); ds.Proximo())
                textos << ds.CampoPorNome("TEXTO").ComoTexto().trimmed();
            // The loop leaves the data past its last row, while the capture takes the current one.
            ds.Primeiro();
            j.SpdBtnCapturarClick();
        });
        c.botao->click();
        EXPECT_EQ(titulo, c.titulo);
        EXPECT_EQ(textos, QStringList{QString("texto ") + c.chave});
        // "Pacto." becomes "Pacto. texto SPDBTNANOTACAO". For an empty field the leading blank is
        // trimmed away.
        EXPECT_EQ(c.campo(), (c.antes + " texto " + c.chave).trimmed());
    }
}

TEST_F(ImpressaoProcessoCasamento, TheCopyPersonButtonSearchesTheTypedNameAndFillsTheParty)
{
    TFrmConsulta::Registra();
    Sql("INSERT INTO CLIENTE (CODCLIENTE, NOME, CPF) VALUES (1, 'JOSE DA SILVA', '52998224725')");
    Sql("INSERT INTO CLIENTE (CODCLIENTE, NOME, CPF) VALUES (2, 'ANTONIO JOSE', NULL)");
    TFrmProcessoCasamento& f = Abre(TFrmProcessoCasamento::FORM_PROCESSO);
    ASSERT_EQ(f.PaginaNoivo.Copiar->objectName(), "CopiarPessoasNoivo");
    // Lower case and a trailing blank on purpose: the search still has to find JOSE DA SILVA, and
    // not ANTONIO JOSE, where the name comes second.
    f.PaginaNoivo.Nome->setText("jose ");
    f.PaginaNoivo.Endereco->setText("RUA TIPADA");
    QString titulo;
    QStringList achados;
    m_Outra = [&](QDialog& p_Janela) {
        auto* j = qobject_cast<TFrmConsulta*>(&p_Janela);
        if (!j)
            return int(QDialog::Rejected);
        j->show();
        // Lets the window's pending events run before its rows are read.
        for (int i = 0; i < 5; ++i)
            QApplication::processEvents();
        titulo = j->windowTitle();
        TDataSetMemoria& ds = j->CDSConsulta();
        for (ds.Primeiro(); ds.Ativo() && !ds.Fim(); ds.Proximo())
            achados << ds.CampoPorNome("NOME").ComoTexto().trimmed();
        // Back on the first row, because that is the one the capture hands to the form.
        ds.Primeiro();
        j->SpdBtnCapturarClick();
        j->hide();
        return j->result();
    };
    f.PaginaNoivo.Copiar->click();
    EXPECT_EQ(titulo, "Consulta - Pessoas");
    // The search starts from the name typed on the page.
    EXPECT_EQ(achados, QStringList{"JOSE DA SILVA"});
    EXPECT_EQ(f.PaginaNoivo.Nome->text(), "JOSE DA SILVA");
    // What the person has not is emptied: nothing of the typed one stays mixed in.
    EXPECT_EQ(f.PaginaNoivo.Endereco->text(), "");
    // Only the digits are compared, as the field may hold the number with its punctuation.
    EXPECT_EQ(f.PaginaNoivo.Documentos->QZ_ValidadorDoc_CPF->Texto().remove(QRegularExpression("[^0-9]")),
              "52998224725");
    // The bride's page is untouched.
    EXPECT_EQ(f.PaginaNoiva.Nome->text(), "");
}

TEST_F(ImpressaoProcessoCasamento, ThePostalCodeFillsThePartysStreetDistrictAndCityAndGoesToTheNumber)
{
    // The lookup is answered by a server of the test itself, whose address goes into the settings
    // file before the form is opened.
    TServidorCepTeste servidor;
    TArquivoIni ini(Pasta() + "DUXOR_BANCO.INI");
    ini.GravaTexto("CEP", "ENDERECO", servidor.Endereco());
    ini.GravaInteiro("CEP", "TEMPO_LIMITE", 2);
    // The page has to end up with this row's key, 2, and not with the city's name or its IBGE
    // code.
    Sql("INSERT INTO CIDADE (CODCIDADE, CIDADE, ESTADO, CODIBGE) VALUES (2, 'SÃO PAULO', 'SP', '3550308')");
    TFrmProcessoCasamento& f = Abre(TFrmProcessoCasamento::FORM_PROCESSO);
    TPaginaParte& noiva = f.PaginaNoiva;
    f.PgCntrlPrincipal->setCurrentWidget(noiva.Pagina);
    noiva.Cep->ValidadorMaskEdit()->setText("01001000");
    // Setting the text by code does not move the focus, so the handler for leaving the field is
    // called by hand, as it would run before a user could press the button.
    noiva.Cep->ValidadorMaskEditExit();
    noiva.Cep->ButtonCEP()->click();
    // Fatal, since the fields below are filled only after the code was found.
    ASSERT_TRUE(noiva.Cep->LocalizouCEP()) << Mensagens().join("|").toStdString();
    EXPECT_EQ(noiva.Endereco->text(), "RUA DAS FLORES");
    EXPECT_EQ(noiva.Bairro->text(), noiva.Cep->CEP_Bairro());
    // The comparison above takes its expected value from the control itself and would also hold
    // for two empty texts; this rules that out.
    EXPECT_FALSE(noiva.Bairro->text().isEmpty());
    EXPECT_EQ(noiva.Cidade->PesquisaComboEdit->text().trimmed(), "2");
    EXPECT_EQ(f.PaginaNoivo.Endereco->text(), "");
    // A code not found changes nothing.
    noiva.Endereco->setText("RUA TIPADA");
    noiva.Cep->ValidadorMaskEdit()->setText("00000000");
    noiva.Cep->ValidadorMaskEditExit();
    noiva.Cep->ButtonCEP()->click();
    // The street typed by hand survives a failed search.
    EXPECT_EQ(noiva.Endereco->text(), "RUA TIPADA");
}

TEST_F(ImpressaoProcessoCasamento, TheOldOfficeOfAPresentedCertificateIsToldWithItsCity)
{
    TFrmProcessoCasamento& f = Abre(TFrmProcessoCasamento::FORM_PROCESSO);
    // The old office and its city are set straight on the bride's record, because the button reads
    // them from there and not from a field of the page.
    f.gvo_Noiva->CNRC_CI = "2º OFÍCIO DE RECIFE";
    f.gvo_Noiva->CODCIDADE_6 = 12;
    Gravador().Limpa();
    f.PaginaNoiva.BtnCartorioVersaoAnt->click();
    EXPECT_EQ(Mensagens(), QStringList{"Cartório: 2º OFÍCIO DE RECIFE\r\nCidade: RECIFE/PE"});
    // A city code that does not exist gives an empty text, not a lone slash.
    EXPECT_EQ(TFrmProcessoCasamento::RetornaCidadeUF(999), "");
}

}  // namespace
