// The Livro E register form's actions on a row of its search grid, under the
// offscreen platform on a real database: the term and certificates printed
// through the recording opener (the second copies recording their act
// first), the annotation form listing the row's annotations, the SIRC stamp
// with its refusals and audit row, the registry number and the pages that
// enable each action.
#include "core/base/Matricula.h"
#include "acts/praticados/FrmConsultaAtosPraticados.h"
#include "core/system/PastaPrograma.h"
#include "documents/ged/FrmGEDParametros.h"
#include "documents/ged/FrmGED_Visualizacao.h"
#include "documents/word/DocumentoWord.h"
#include "entries/averbacao/AbreAverbacao.h"
#include "entries/sirc/FrmSIRC_DataEnvio.h"
#include "livroe/averbacoes/FormulariosAverbacao.h"
#include "livroe/averbacoes/FrmAverbacao.h"
#include "tests/documents/AmbienteDocumentos.h"
#include "tests/livroe/registro/FrmRegistroLivroETeste.h"

#include <QApplication>
#include <QClipboard>
#include <QFileInfo>

namespace {

// Joins the form fixture, which supplies the database, the dialogs' records and the entry helpers,
// to a document environment whose opener keeps the path of each file it is asked to open. The
// tests read those paths to learn what was printed.
class AcoesRegistroLivroE : public TTesteFormLivroE {
protected:
    void SetUp() override
    {
        TTesteFormLivroE::SetUp();
        // Built after the base set up, because it works in the folder that the base provides.
        m_Ambiente = std::make_unique<TAmbienteModelos>(TTesteComBanco::Pasta(), "https://selo.exemplo.test/?s=");
        // Each model's text starts with the model's own name, so the printed document tells which
        // one was used, followed by the fields for the name and the seal.
        for (const char* modelo : {"TERMO_LE", "CERT_LE", "CERT_LE_2VIA", "CERT_LE_RED"})
            m_Ambiente->Modelo(QString(modelo) + ".DOT", {QString(modelo) + ": #NOME# [#NUMERO_SELO#]"});
    }
    void TearDown() override
    {
        // Taken down in the reverse order of SetUp: the form goes first, while the environment and
        // the database it uses still exist.
        Fecha();
        m_Ambiente.reset();
        TTesteFormLivroE::TearDown();
    }
    // An entry of the kind saved through the form, shown alone in its grid.
    int NovaEntrada(TFrmRegistroLivroE& f, const char* p_Tipo)
    {
        Novo(f, p_Tipo);
        Preenche(f, p_Tipo);
        // Only kind E gets a participant here; the other kinds are saved with the common data
        // alone.
        if (QLatin1String(p_Tipo) == QLatin1String("E"))
            Participante(f, 11, 3);
        Grava(f);
        // A failed save is reported without leaving the helper, because the ASSERT macros return
        // nothing and can't be used in a function that gives back a value.
        EXPECT_EQ(f.go_Operacao, opConsulta) << Mensagens().toStdString();
        const int codigo = UltimaEntrada();
        // Leaves the new entry as the row shown, so a test that creates two entries works on the
        // last one unless it calls Mostra again.
        Mostra(f, codigo);
        return codigo;
    }
    // Counts the acts recorded on the entry after its registration, which are tied to it by
    // CODLIVROE. The registration's own act is reached through LIVROE.ID_MOVIMENTO instead.
    int AtosDaEntrada(int p_Codigo) const
    {
        return Conta(QStringLiteral("SELECT COUNT(*) FROM ATOS_MOV_REG WHERE CODLIVROE = %1").arg(p_Codigo));
    }
    // Reads back the last file handed to the opener. An empty text means that nothing was opened,
    // and a file that can't be read gives a marker, so the two failures look different in a test's
    // output.
    QString UltimoDocumento() const
    {
        const QStringList& a = m_Ambiente->abridor.arquivos;
        if (a.isEmpty())
            return QString();
        TDocumentoWord lido;
        return lido.Abre(a.last()) ? lido.TextoCorpo().trimmed() : QString("<ilegível>");
    }
    int Documentos() const { return int(m_Ambiente->abridor.arquivos.size()); }

    std::unique_ptr<TAmbienteModelos> m_Ambiente;
};

// The term and the first certificate carry the registration's seal; the
// second copies record an act of their own first.
TEST_F(AcoesRegistroLivroE, SegundasViasGravamAtoTermoECertidaoNao)
{
    TFrmRegistroLivroE& f = Abre();
    const int codigo = NovaEntrada(f, "E");
    // The registration's seal is reached from the entry through its movement: LIVROE gives
    // ID_MOVIMENTO, SELO_MOVIMENTO the seal's id and SELO_ESTOQUE its number.
    const QString seloRegistro = Escalar(QStringLiteral("SELECT E.NUMERO FROM LIVROE L JOIN SELO_MOVIMENTO S ON "
                                                        "S.ID_MOVIMENTO = L.ID_MOVIMENTO JOIN SELO_ESTOQUE E ON "
                                                        "E.ID_SELO = S.ID_SELO WHERE L.CODLIVROE = %1")
                                             .arg(codigo))
                                     .toString()
                                     .trimmed();
    ASSERT_FALSE(seloRegistro.isEmpty());
    // The last field is how many acts the print must record: none for the term and the first
    // certificate, one for each second copy.
    const struct {
        QAction* acao;
        QString titulo, modelo;
        int atos;
    } casos[] = {
        {f.ActnGerarTermo, "Termo Livro E", "TERMO_LE", 0},
        {f.ActnGerarCertidao, "Certidão Livro E", "CERT_LE", 0},
        {f.Actn2ViaCertidao, "2ª Via Certidão Livro E", "CERT_LE_2VIA", 1},
        {f.Actn2ViaCertidaoReduzida, "2ª Via Certidão LIvro E - Reduzida", "CERT_LE_RED", 1},
    };
    int atos = AtosDaEntrada(codigo);
    for (const auto& c : casos) {
        SCOPED_TRACE(c.titulo.toStdString());
        // Both records are emptied for each case, so the checks below count only what this print
        // caused.
        m_Assinante.clear();
        m_AtosAbertos = 0;
        const int documentos = Documentos();
        ASSERT_TRUE(c.acao->isEnabled());
        c.acao->trigger();
        ASSERT_EQ(m_Assinante.size(), 1u) << Mensagens().toStdString();
        EXPECT_EQ(m_Assinante[0].titulo, c.titulo);
        EXPECT_EQ(m_Assinante[0].mensagem, "Impressão de " + c.titulo + " de:\r\nANA D'ÁVILA");
        EXPECT_EQ(m_AtosAbertos, c.atos);
        // The expected total runs on through the cases: with n acts at the start it is n, n, n + 1
        // and n + 2 after the four prints.
        atos += c.atos;
        EXPECT_EQ(AtosDaEntrada(codigo), atos);
        ASSERT_EQ(Documentos(), documentos + 1) << Mensagens().toStdString();
        // For the term only the path is compared; the checks on the text below are for the
        // certificates.
        if (c.acao == f.ActnGerarTermo) {
            // The term is stored as a Word 97 file of the entry and opened from there.
            EXPECT_EQ(m_Ambiente->abridor.arquivos.last(), TLivroECTR::ArquivoTermo(codigo));
            continue;
        }
        const QString texto = UltimoDocumento();
        // The colon matters: without it, CERT_LE would also match a text printed from CERT_LE_2VIA
        // or CERT_LE_RED.
        EXPECT_TRUE(texto.startsWith(c.modelo + ": ANA D'ÁVILA")) << texto.toStdString();
        if (c.atos == 0) {
            EXPECT_TRUE(texto.contains(seloRegistro)) << texto.toStdString();
        } else {
            // The highest ID_MOVIMENTO is the act just recorded. Each second copy adds one, so on
            // the last case the entry has two and the order picks the right one.
            const QString selo = Escalar(QStringLiteral("SELECT FIRST 1 E.NUMERO FROM ATOS_MOV_REG R JOIN "
                                                        "SELO_MOVIMENTO S ON S.ID_MOVIMENTO = R.ID_MOVIMENTO JOIN "
                                                        "SELO_ESTOQUE E ON E.ID_SELO = S.ID_SELO WHERE R.CODLIVROE = "
                                                        "%1 ORDER BY R.ID_MOVIMENTO DESC")
                                             .arg(codigo))
                                     .toString()
                                     .trimmed();
            // A second copy must carry the seal of its own act, not the one used at registration.
            EXPECT_NE(selo, seloRegistro);
            EXPECT_TRUE(texto.contains(selo)) << texto.toStdString();
        }
        // The search page's buttons must be usable again once the print is over.
        EXPECT_TRUE(f.PnlBotoesConsulta->isEnabled());
    }
    // The saved term: the dialog offers a new one; declining the warning prints nothing.
    ASSERT_TRUE(QFileInfo(TLivroECTR::ArquivoTermo(codigo)).isFile());
    m_Assinante.clear();
    m_NovoTermo = true;
    // The count is taken after the four prints, so that the declined one can be shown to add no
    // file.
    const int documentos = Documentos();
    Gravador().Limpa();
    // The answer is queued before the action starts, because the warning is raised while trigger
    // is still running.
    Gravador().Responde(RESP_NAO);
    f.ActnGerarTermo->trigger();
    ASSERT_EQ(m_Assinante.size(), 1u);
    EXPECT_TRUE(m_Assinante[0].novoTermo);
    EXPECT_TRUE(Mensagens().contains("O arquivo deste Livro E já foi gerado anteriormente.")) << Mensagens().toStdString();
    EXPECT_EQ(Documentos(), documentos);
    // Without a row nothing opens.
    f.CDSConsulta().Fecha();
    m_Assinante.clear();
    Gravador().Limpa();
    // Called directly rather than through the action, so that the method's own check for a missing
    // row is what answers, whatever the action's enabled state.
    f.ImprimeDocumentoLivroE(TTipoDocumentoLivroE::tdTermo);
    EXPECT_EQ(Mensagens(), "Nenhuma registro selecionado para impressão.");
    EXPECT_TRUE(m_Assinante.empty());
}

// "Averbação" opens the Livro E's annotation form on the row's entry, which
// lists that entry's annotations only.
TEST_F(AcoesRegistroLivroE, AverbacaoListaAsAverbacoesDaLinha)
{
    // The annotation forms are registered before the click, so that the button can find the one
    // for Livro E.
    RegistraFormulariosAverbacao();
    TFrmRegistroLivroE& f = Abre();
    const int outra = NovaEntrada(f, "N");
    // Created second, so this is the row on show when the button is clicked; the first entry is
    // there only to own an annotation that must not be listed.
    const int codigo = NovaEntrada(f, "E");
    // Both entries get an annotation numbered 1, so a filter on the number alone would be noticed.
    // QString::arg replaces every %1, so entry 12 with number 2 gets the text AVERBAÇÃO 12/2.
    for (const auto& [chave, numero] : {std::pair{codigo, 1}, std::pair{codigo, 2}, std::pair{outra, 1}})
        Sql(QStringLiteral("INSERT INTO AVERBALIVROE (CODLIVROE, NUMAVERBALIVROE, DATAREGISTRO, AVERBACAO, "
                           "IMPRIME_NA_CERTIDAO) VALUES (%1, %2, '2024-02-01', 'AVERBAÇÃO %1/%2', 'S')")
                .arg(chave)
                .arg(numero));
    QStringList linhas, averbacoes;
    QString titulo;
    // Called with the dialog that the form opens. It copies out what the test needs, because the
    // annotation form must not be used once the dialog has closed, and returns Rejected so that
    // nothing is confirmed.
    m_Outra = [&](QDialog& p_Janela) {
        if (auto* a = p_Janela.findChild<TFrmAverbacao*>()) {
            // The window is shown and its events are run before reading, so that work the form
            // does on being shown is finished.
            p_Janela.show();
            QApplication::processEvents();
            titulo = a->windowTitle();
            // The row's data travels to the annotation form as NAME=value lines in a dynamic
            // property.
            linhas = a->property(AverbacaoRegistro::PROP_NOVO).toStringList();
            TDataSetMemoria& ds = a->CDSConsulta();
            for (ds.Primeiro(); ds.Ativo() && !ds.Fim(); ds.Proximo())
                averbacoes << ds.CampoPorNome("AVERBACAO").ComoTexto().trimmed();
        }
        return int(QDialog::Rejected);
    };
    ASSERT_TRUE(f.BtnAverbacao->isEnabled());
    f.BtnAverbacao->click();
    EXPECT_EQ(titulo, "Averbação Livro E");
    const QString data = QDate::currentDate().addDays(-3).toString("dd/MM/yyyy");
    // The lines are compared as a whole list, so their order counts too and an extra line fails
    // the test.
    EXPECT_EQ(linhas, (QStringList{QStringLiteral("CODLIVROE=%1").arg(codigo), "DATAREGISTRO=" + data,
                                   "NOME=ANA D'ÁVILA", "TIPO_REG=LIVRO E"}));
    // Sorted because the test is about which annotations are listed, not the order of the grid.
    averbacoes.sort();
    EXPECT_EQ(averbacoes, (QStringList{QStringLiteral("AVERBAÇÃO %1/1").arg(codigo),
                                       QStringLiteral("AVERBAÇÃO %1/2").arg(codigo)}));
}

// The SIRC stamp: refused for the book's own acts and the support user even
// with a row; on a birth recorded in the book, stored with its audit row.
TEST_F(AcoesRegistroLivroE, ControleSIRCRecusaLivroEESuporteEGravaComAuditoria)
{
    TFrmRegistroLivroE& f = Abre();
    const int nascimento = NovaEntrada(f, "N");
    const int livroE = NovaEntrada(f, "E");
    EXPECT_EQ(f.ActnControleSIRC->objectName(), "ControledeenvrioaoSIRC1");
    EXPECT_EQ(f.ActnControleSIRC->text(), "Controle de envrio ao SIRC");
    // Counts the openings of the stamp dialog, so a refusal can be told from a dialog that was
    // opened and cancelled.
    int dialogos = 0;
    m_Outra = [&](QDialog& p_Janela) {
        auto* d = qobject_cast<TFrmSIRC_DataEnvio*>(&p_Janela);
        if (!d)
            return int(QDialog::Rejected);
        ++dialogos;
        d->show();
        EXPECT_EQ(d->QZ_TextEdit_Tipo->text(), "Registro Livro E ");
        EXPECT_EQ(d->QZ_TextEdit_Nome->text(), "JOSÉ D'ÁVILA");
        d->QZ_CheckBox_NaoEnviadoSIRC->setChecked(false);
        d->QZ_DateEdit_DataEnvioSIRC->DefineData(Data(2026, 12, 15));
        d->QZ_CheckBox_AtualizadoSIRC->setChecked(true);
        // The OK handler is called directly, and the dialog's own result is returned so that the
        // form goes on as it would after a confirmed dialog.
        d->BtnOkClick();
        d->hide();
        return d->result();
    };
    // Each case has one ground for refusal only: an ordinary user on a book act, then the support
    // user on a birth, which user 7 is allowed to stamp further down.
    const struct {
        const char* nome;
        int codigo;
        int usuario;
        QString mensagem;
    } recusas[] = {
        {"livro E", livroE, 7, "Tipo de Registro não é enviado ao SIRC."},
        {"suporte", nascimento, 999999998, "ATENÇÃO!\r\nUsuário QUORVANTE não pode executar esta ação."},
    };
    for (const auto& r : recusas) {
        SCOPED_TRACE(r.nome);
        Mostra(f, r.codigo);
        // The logged user is static and the loop ends on the support user, so it is set back to 7
        // before the accepted stamp.
        TUsuarioLogado::UCIdUser = r.usuario;
        Gravador().Limpa();
        f.ActnControleSIRC->trigger();
        EXPECT_EQ(Mensagens(), r.mensagem);
        // The refusal must come before the dialog, not after the user has filled it in.
        EXPECT_EQ(dialogos, 0);
    }
    TUsuarioLogado::UCIdUser = 7;
    Mostra(f, nascimento);
    // Counted just before the stamp, so that the rows written while creating the entries don't
    // matter and exactly one more is expected.
    const int auditorias = Conta("SELECT COUNT(*) FROM UC_AUDITORIA");
    f.ActnControleSIRC->trigger();
    EXPECT_EQ(dialogos, 1);
    // The row in the grid must show the new values without a new search; the table itself is read
    // afterwards.
    EXPECT_EQ(f.CDSConsulta().CampoPorNome("ALTERADO_SIRC").ComoTexto().trimmed(), "S");
    EXPECT_EQ(f.CDSConsulta().CampoPorNome("ENVIADO_SIRC").ComoDataHora().Data(), QDate(2026, 12, 15));
    EXPECT_EQ(Linha("ALTERADO_SIRC, ENVIADO_SIRC", QStringLiteral("FROM LIVROE WHERE CODLIVROE = %1").arg(nascimento)),
              "S|2026-12-15");
    EXPECT_EQ(Conta("SELECT COUNT(*) FROM UC_AUDITORIA"), auditorias + 1);
    // The newest audit row is taken by its descending id. Its INFORMACAO starts with a blank,
    // which is part of the text expected.
    EXPECT_EQ(Linha("TABELA, APELIDO_AUDITORIA, CHAVE, OPERACAO, FORMULARIO, INFORMACAO",
                    "FROM UC_AUDITORIA ORDER BY ID_AUDITORIA DESC ROWS 1"),
              QStringLiteral("LIVROE|LIVROE|CODLIVROE = %1|ALTERAÇÃO|FrmRegistroLivroE| Data Envio SIRC: 15/12/2026  -  "
                             "Atualizado SIRC = S")
                  .arg(nascimento));
}

// Scanning and viewing the row's documents in group 6, with the book, page,
// side and term in the titles and the suggested file name.
TEST_F(AcoesRegistroLivroE, DigitalizacaoEVisualizacaoNoGrupoSeis)
{
    // The scanning and viewing dialogs are registered before the buttons are used.
    RegistraFormulariosGED();
    // The logged user is the office's clerk 2.
    TUsuarioLogado::CodigoDUXOR = "2";
    TFrmRegistroLivroE& f = Abre();
    const int codigo = NovaEntrada(f, "O");
    // The numbering is written straight to the table to get known values on the back of a page;
    // Mostra must follow, or the row on the form would still have the old ones.
    Sql(QStringLiteral("UPDATE LIVROE SET LIVRO = 3, FOLHA = 21, FRENTEVERSO = 'V', ORDEM = 412 WHERE CODLIVROE = %1")
            .arg(codigo));
    Mostra(f, codigo);
    QMap<QString, QString> parametros;
    QString classe;
    m_Outra = [&](QDialog& p_Janela) {
        // Both dialogs derive from TFrmGEDParametros, so one cast serves for the two and the class
        // name tells which was opened.
        if (auto* g = dynamic_cast<TFrmGEDParametros*>(&p_Janela)) {
            classe = QString::fromLatin1(g->metaObject()->className());
            parametros = g->ParametrosDocumento();
        }
        // Closes the dialog at once: the test needs only the parameters it was given.
        return int(QDialog::Rejected);
    };
    f.Btn_GED_Digitalizar->click();
    EXPECT_EQ(classe, "TFrmGED_Digitalizacao");
    EXPECT_EQ(parametros.value("GRUPO"), "6");
    EXPECT_EQ(parametros.value("CHAVE TABELA"), QString::number(codigo));
    EXPECT_EQ(parametros.value("TITULO1"), "Nome: MARIA DAS DORES");
    // Page 21 with side V is shown as 21V, and the suggested file name below joins the same three
    // values as L3_F21V_T412.
    EXPECT_EQ(parametros.value("TITULO2"), "Livro: 3 Folha: 21V Termo: 412");
    EXPECT_EQ(parametros.value("SUGESTÃO NOME ARQUIVO"), "L3_F21V_T412");
    EXPECT_EQ(parametros.value("INICIAR NA TELA DIGITALIZAÇÃO"), "N");
    // Emptied so that the values checked next can come only from the second dialog and not be left
    // over from the first.
    parametros.clear();
    f.Btn_GED_Visualizar->click();
    EXPECT_EQ(classe, "TFrmGED_Visualizacao");
    EXPECT_EQ(parametros.value("GRUPO"), "6");
    EXPECT_EQ(parametros.value("TITULO1"), "Nome: MARIA DAS DORES");
    // The viewing title is composed differently: it leaves out the side and puts no blank between
    // a value and the next label.
    EXPECT_EQ(parametros.value("TITULO2"), "Registro: Lv 3Fl 21Termo 412");
    // The clerk's code is static, so it is cleared for the tests that follow.
    TUsuarioLogado::CodigoDUXOR.clear();
}

// The registry number copied with and without blanks and written again by
// "Gerar Matrícula"; the row's actions follow the page.
TEST_F(AcoesRegistroLivroE, MatriculaCopiadaEGeradaEAcoesSeguemAPagina)
{
    TFrmRegistroLivroE& f = Abre();
    const int codigo = NovaEntrada(f, "C");
    // The number given at saving is the reference for the copies and for the regeneration below.
    const QString matricula =
        Escalar(QStringLiteral("SELECT MATRICULA FROM LIVROE WHERE CODLIVROE = %1").arg(codigo)).toString();
    f.MnCopiarMatriculaSemEspacos->trigger();
    EXPECT_EQ(QApplication::clipboard()->text(), matricula);
    f.MnCopiarMatriculaComEspacos->trigger();
    EXPECT_EQ(QApplication::clipboard()->text(), FormataMatricula(matricula));
    // With the number erased, generating it again must give the same one, so it has to depend on
    // the entry's stored data and not on the moment of generation.
    Sql(QStringLiteral("UPDATE LIVROE SET MATRICULA = NULL WHERE CODLIVROE = %1").arg(codigo));
    // Reloads the row, so the form also holds the empty number when the action runs.
    Mostra(f, codigo);
    f.MnGerarMatricula->trigger();
    EXPECT_EQ(Escalar(QStringLiteral("SELECT MATRICULA FROM LIVROE WHERE CODLIVROE = %1").arg(codigo)).toString(),
              matricula);
    // The action must refresh the row on the form as well as the table.
    EXPECT_EQ(f.CDSConsulta().CampoPorNome("MATRICULA").ComoTexto().trimmed(), matricula);

    // On the search page: the prints and the annotation; on the data page: the manual numbering.
    for (QAction* a : {f.ActnGerarTermo, f.ActnGerarCertidao, f.Actn2ViaCertidao, f.Actn2ViaCertidaoReduzida,
                       f.ActnAverbacao})
        EXPECT_TRUE(a->isEnabled()) << a->objectName().toStdString();
    EXPECT_FALSE(f.ActnNumeracaoManual->isEnabled());
    // Editing moves the form to the data page, where the row's prints and annotation are disabled
    // and manual numbering becomes available.
    f.ActnAlterar->trigger();
    ASSERT_EQ(f.go_Operacao, opEdicao);
    for (QAction* a : {f.ActnGerarTermo, f.ActnGerarCertidao, f.Actn2ViaCertidao, f.Actn2ViaCertidaoReduzida,
                       f.ActnAverbacao})
        EXPECT_FALSE(a->isEnabled()) << a->objectName().toStdString();
    ASSERT_TRUE(f.ActnNumeracaoManual->isEnabled());
    // The book fields stay locked until manual numbering is switched on, even while the entry is
    // being edited.
    EXPECT_FALSE(f.Comuns[2].GrpBxLivro->isEnabled());
    f.ActnNumeracaoManual->setChecked(true);
    EXPECT_TRUE(f.Comuns[2].GrpBxLivro->isEnabled());
    f.Comuns[2].Termo->setText("77");
    // Switching manual numbering off discards what was typed: the term goes from 77 back to the
    // entry's 1 and the fields lock again.
    f.ActnNumeracaoManual->setChecked(false);
    EXPECT_FALSE(f.Comuns[2].GrpBxLivro->isEnabled());
    EXPECT_EQ(f.Comuns[2].Termo->text(), "1");
    // A typed numbering is saved as typed.
    f.ActnNumeracaoManual->setChecked(true);
    // The same 77 is typed again, now with the action left on, so that it is saved instead of
    // discarded.
    f.Comuns[2].Livro->setText("3");
    f.Comuns[2].Termo->setText("77");
    Grava(f);
    ASSERT_EQ(f.go_Operacao, opConsulta) << Mensagens().toStdString();
    EXPECT_EQ(Linha("LIVRO, ORDEM", QStringLiteral("FROM LIVROE WHERE CODLIVROE = %1").arg(codigo)), "3|77");
    // Saving switches manual numbering off, so the next entry doesn't start with it by accident.
    EXPECT_FALSE(f.ActnNumeracaoManual->isChecked());

    // A new entry typed on that numbering: refused by the database's claim, the screen kept as typed.
    const int entradas = Conta("SELECT COUNT(*) FROM LIVROE");
    // Another kind of entry, whose common fields are at index 3 instead of 2, tries to take book
    // 3, term 77, which the first entry now holds.
    Novo(f, "O");
    Preenche(f, "O");
    f.ActnNumeracaoManual->setChecked(true);
    f.Comuns[3].Livro->setText("3");
    f.Comuns[3].Termo->setText("77");
    Grava(f);
    // The form stays in inclusion, so the user can correct the numbering and save again.
    EXPECT_EQ(f.go_Operacao, opInclusao);
    EXPECT_FALSE(Textos().isEmpty());
    EXPECT_EQ(Conta("SELECT COUNT(*) FROM LIVROE"), entradas);
    // The one act is the first entry's. A refused save must leave neither its entry nor its act
    // behind, so the two have to be undone together.
    EXPECT_EQ(Conta("SELECT COUNT(*) FROM ATOS_MOVIMENTO"), 1);
    EXPECT_EQ(f.Comuns[3].Livro->text(), "3");
    EXPECT_EQ(f.Comuns[3].Termo->text(), "77");
}


TEST_F(AcoesRegistroLivroE, AtosPraticadosListaOAtoDaLinhaEPedeUmaLinha)
{
    // The dialog's class is registered before the action that opens it.
    TFrmConsultaAtosPraticados::Registra();
    TFrmRegistroLivroE& f = Abre();
    const int codigo = NovaEntrada(f, "C");
    // The act is reached through the entry's ID_MOVIMENTO; the single act found here is the row
    // the dialog's grid must list.
    const int atos = Conta(QStringLiteral("SELECT COUNT(*) FROM ATOS_MOVIMENTO M JOIN LIVROE E ON "
                                          "(E.ID_MOVIMENTO = M.ID_MOVIMENTO) WHERE E.CODLIVROE = %1")
                               .arg(codigo));
    ASSERT_EQ(atos, 1);
    Mostra(f, codigo);
    QString identificacao, nome;
    // Starts at -1 so that a dialog that never opened isn't mistaken for one with an empty grid,
    // which would give 0.
    int linhas = -1;
    m_Outra = [&](QDialog& p_Janela) {
        auto* j = qobject_cast<TFrmConsultaAtosPraticados*>(&p_Janela);
        if (!j)
            return int(QDialog::Rejected);
        j->show();
        // The fields are copied while the dialog is open, as the checks run after the action has
        // returned.
        identificacao = j->QZ_TextEdit_Identificacao->text();
        nome = j->QZ_TextEdit_Nome->text();
        linhas = j->cxGrid1->model()->rowCount();
        // Closed by its own button, and the result this sets is passed back to the form.
        j->BtnFechar->click();
        return j->result();
    };
    Gravador().Limpa();
    f.ActnVerAtosPraticados->trigger();
    EXPECT_EQ(identificacao, QStringLiteral("INTERDIÇÕES E TUTELAS"));
    EXPECT_EQ(nome, f.CDSConsulta().CampoPorNome("NOME").ComoTexto().trimmed());
    // Without this check, two empty names would satisfy the comparison above.
    EXPECT_FALSE(nome.isEmpty());
    EXPECT_EQ(linhas, 1);
    EXPECT_TRUE(Textos().isEmpty()) << Textos().join(" | ").toStdString();

    // Without a row it says so and opens nothing.
    f.CDSConsulta().Fecha();
    // Set back to -1, so the value left by the first opening can't hide whether the dialog opens
    // again.
    linhas = -1;
    f.ActnVerAtosPraticados->trigger();
    EXPECT_EQ(linhas, -1);
    EXPECT_EQ(Textos(), QStringList{QStringLiteral("Nenhum Registro selecionado para ver Atos praticados.")});
}

}  // namespace
