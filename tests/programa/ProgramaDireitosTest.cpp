// The rights as the program applies them, through its own wiring and the
// real login window, on a database made by criabanco: the first
// administrator, a clerk given a few rights by the users form, the two
// viewers, the audit of a save and the office on a printed report.
#include "core/base/HashSenha.h"
#include "core/widgets/RegistroFormularios.h"
#include "registers/cidades/FrmCidade.h"
#include "shell/controls/QZ_ComboSelecao.h"
#include "shell/controls/QZ_TextEdit.h"
#include "shell/forms/PnlPesquisa.h"
#include "shell/principal/AcoesPrincipal.h"
#include "shell/relatorios/FrmFRPreview.h"
#include "shell/validadores/QZ_ValidadorDoc.h"
#include "tests/programa/ProgramaReal.h"
#include "users/audit/FrmAuditoria.h"
#include "users/audit/FrmRelAuditoria.h"
#include "users/control/UserControl.h"
#include "users/host/FrmUserControl.h"
#include "users/permissoes/FrmConsultaPermissoes.h"
#include "users/permissoes/UC_PermissoesCTR.h"
#include "users/permissoes/UserPermis.h"
#include "users/usuarios/EditorDireitos.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QProcess>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace {

// Drives the program's own forms by action triggers, clicks and key events, then checks widget
// states, recorded messages and database rows. Liberados and NoFormulario read the same rights
// catalogue, so equal lists mean full rights and a literal list means exactly those rights.
// CriaEscrevente needs a logged-in administrator, and ReiniciaPrograma must come before a second
// Entra because it clears the logged user and m_Entrou. Dialogs other than the login and the
// password change reach the test through m_Outros, which is set just before the step that opens
// them.
class ProgramaDireitosTest : public TProgramaReal {
protected:
    TUserControl& UC() const { return *m_Programa->Usuarios()->UserControlDUXOR(); }
    // The catalogue components the rights left on the form: a refused one
    // is hidden and disabled (its form's rights component hides refusals).
    QStringList Liberados(QWidget& p_Form) const
    {
        // The result keeps the catalogue's order, so callers that compare it with a literal list
        // must name the components in that order.
        QStringList l;
        for (const QString& c : UC().ExtraRights.ComponentesDoFormulario(p_Form.objectName())) {
            // A catalogue name found neither as an action nor as a widget is passed over: it
            // counts neither as granted nor as refused.
            if (auto* a = p_Form.findChild<QAction*>(c)) {
                // A visible action is listed even when it is disabled, which is why the tests
                // check the enabled state separately, by Ativa or isEnabled.
                if (a->isVisible())
                    l << c;
                else
                    EXPECT_FALSE(a->isEnabled()) << c.toStdString();
            } else if (auto* w = p_Form.findChild<QWidget*>(c)) {
                // isHidden tells only whether the widget itself was hidden. isVisible would also
                // be false for a granted widget whose tab page or window is not showing.
                if (!w->isHidden())
                    l << c;
                else
                    EXPECT_FALSE(w->isEnabled()) << c.toStdString();
            }
        }
        return l;
    }
    // Of the catalogue, those present on the form.
    QStringList NoFormulario(QWidget& p_Form) const
    {
        // Walks the catalogue in the same order as Liberados, so the two lists can be compared
        // directly and components missing from the form drop out of both.
        QStringList l;
        for (const QString& c : UC().ExtraRights.ComponentesDoFormulario(p_Form.objectName()))
            if (p_Form.findChild<QAction*>(c) || p_Form.findChild<QWidget*>(c))
                l << c;
        return l;
    }
    // Needs the action to be both enabled and visible; an unknown name gives false instead of a
    // failure of its own.
    static bool Ativa(QWidget& p_Form, const char* p_Acao)
    {
        auto* a = p_Form.findChild<QAction*>(QString::fromUtf8(p_Acao));
        return a && a->isEnabled() && a->isVisible();
    }
    // Sends the key straight to the form, so the keyboard focus does not matter. sendEvent returns
    // after the handler has run and does not take ownership, so the event can live on the stack;
    // processEvents then delivers what the handler posted.
    static void Tecla(QWidget& p_Form, int p_Tecla)
    {
        QKeyEvent e(QEvent::KeyPress, p_Tecla, Qt::NoModifier);
        QApplication::sendEvent(&p_Form, &e);
        QApplication::processEvents();
    }
    // Looks the child up by type and name together: a child with the right name but another type
    // than W is reported as missing.
    template <class W>
    static W* Controle(QWidget& p_Form, const char* p_Nome)
    {
        W* w = p_Form.findChild<W*>(QString::fromLatin1(p_Nome));
        EXPECT_NE(w, nullptr) << p_Nome;
        return w;
    }
    static void Pesquisa(TFrmCadastro& f, const QString& p_Campo, const QString& p_Texto)
    {
        auto* combo = Controle<QComboBox>(f, "CmbBxCampoPesquisa");
        combo->setCurrentIndex(combo->findText(p_Campo));
        // Called directly so that the field's handler runs even if the field was already the
        // current one, a case in which setCurrentIndex signals no change.
        f.CmbBxCampoPesquisaChange(combo);
        Controle<QLineEdit>(f, "LbldEdtPesquisarPorCadastro")->setText(p_Texto);
        Controle<QToolButton>(f, "SpdBtnLocalizar")->click();
    }
    // A null or non-numeric value reads as 0, which lets callers treat an id of 0 as "not found".
    int Conta(const QString& p_Sql) const { return Escalar(p_Sql).toInt(); }
    // A new start of the program, as after closing it: a new main window and
    // user-control form on the same database.
    void ReiniciaPrograma()
    {
        // The old program is destroyed before the new one is built. Assigning the new one straight
        // over it would construct the second while the first was still alive.
        m_Programa.reset();
        for (int i = 0; i < 3; ++i)
            QApplication::processEvents();
        // Entra judges success by a user id other than 0, so the previous user's id left here
        // would make a failed login look like a good one.
        TUsuarioLogado::Limpa();
        // Entra also returns false while the main window is marked as ending, so that mark must
        // not carry over from the closed program.
        TFrmPrincipal::ReiniciaTermino();
        InstalaLigacoesPrograma();
        m_Programa = std::make_unique<TProgramaCartorio>();
        ASSERT_TRUE(m_Programa->Inicia());
        // Entra waits until the login window has set this flag. Left true from the first login,
        // the wait would end at once.
        m_Entrou = false;
    }
    // The admin makes MARIA through the users form and gives her, through
    // the rights editor, the actions and form controls named.
    int CriaEscrevente(const QStringList& p_Acoes, const QList<std::pair<QString, QString>>& p_Controles)
    {
        // The clerk's code 1 is the one handed to PnlPesquisaColaborador below, so this row must
        // exist before the user is added.
        Sql("INSERT INTO ESCREVENTE (CODESCREVENTE, NOME, STATUS, CARGO, CARGO_ZUZADADI) VALUES (1, 'MARIA DA SILVA', 'A', 'ESCREVENTE', 'ESCREVENTE')");
        TFrmCadastro* f = AbreCadastro("ActnUsuarios");
        EXPECT_NE(f, nullptr);
        // A fatal assertion cannot be used in a function that returns a value, so failure is
        // passed on as 0, which the tests refuse with ASSERT_GT.
        if (!f)
            return 0;
        f->ActnIncluir->trigger();
        EXPECT_EQ(f->go_Operacao, opInclusao);
        Controle<TPnlPesquisa>(*f, "PnlPesquisaColaborador")->MostraDados("1");
        Controle<QLineEdit>(*f, "EdtLogin")->setText("MARIA");
        Controle<QLineEdit>(*f, "EdtSenha")->setText("segredo");
        Controle<QLineEdit>(*f, "EdtConfirmacao")->setText("segredo");
        // Cleared just before the save, so that the text printed when no id is found holds only
        // what the save said.
        Gravador().Limpa();
        f->ActnGravar->trigger();
        const int id = Conta("SELECT UCIDUSER FROM UC_USUARIOS WHERE UCLOGIN = 'MARIA'");
        EXPECT_GT(id, 0) << Textos().join("|").toStdString();
        // The new user is searched for so that the form stands on that record when BtnPermissoes
        // is clicked.
        Pesquisa(*f, "Login", "MARIA");
        // Stays false if the click brings up no rights editor, since other dialogs are rejected
        // without touching it.
        bool abriu = false;
        m_Outros = [&](QDialog& p_Janela) {
            auto* e = qobject_cast<TUserPermis*>(&p_Janela);
            if (!e)
                return int(QDialog::Rejected);
            abriu = true;
            e->MontaArvores();
            // An empty text with MatchContains and MatchRecursive matches the nodes at every
            // depth; the names then pick the wanted ones. Nodes already selected are left alone,
            // because AlternaNo is meant for changing a node's state.
            for (QTreeWidgetItem* no : e->TreeAction->findItems(QString(), Qt::MatchContains | Qt::MatchRecursive))
                if (p_Acoes.contains(no->data(0, TUserPermis::PapelNome).toString()) && TUserPermis::Selecionado(no) != 1)
                    e->AlternaNo(no);
            e->findChild<QTabWidget*>("PageControl")->setCurrentWidget(e->PageControls);
            // Matched by form and component together, because names repeat between forms:
            // ActnListar exists on FrmCidade, FrmMaternidade and frmUC_Usuarios, and the name
            // alone would grant it on all three.
            for (QTreeWidgetItem* no : e->TreeControls->findItems(QString(), Qt::MatchContains | Qt::MatchRecursive))
                if (p_Controles.contains({no->data(0, TUserPermis::PapelFormulario).toString(),
                                          no->data(0, TUserPermis::PapelNome).toString()}) &&
                    TUserPermis::Selecionado(no) != 1)
                    e->AlternaNo(no);
            EXPECT_TRUE(e->Grava()) << Textos().join("|").toStdString();
            return int(QDialog::Accepted);
        };
        Controle<QPushButton>(*f, "BtnPermissoes")->click();
        // The handler holds references to this method's locals and parameters, so it must be gone
        // before the method returns. Without it, later dialogs are answered as rejected.
        m_Outros = nullptr;
        EXPECT_TRUE(abriu);
        return id;
    }
};

// Walks the ribbon table instead of a fixed list of names, so an action added to the table is
// covered without changing this test.
TEST_F(ProgramaDireitosTest, TheFirstAdministratorOpensEveryFormWithEveryRightAndAddsACity)
{
    ASSERT_TRUE(Entra("ADMINISTRADOR", "inicial", "nova senha")) << Textos().join("|").toStdString();
    EXPECT_EQ(TUsuarioLogado::UCIdUser, 999999999);
    EXPECT_TRUE(Textos().contains("Senha alterada com sucesso!")) << Textos().join("|").toStdString();
    for (const TPedidoMensagem& m : Gravador().mensagens)
        EXPECT_NE(m.numero, 93) << m.texto.toStdString();

    // Every ribbon action: its form opens, without an error; each register
    // form has every guarded component of its catalogue enabled.
    std::set<QString> vistas;
    int cadastros = 0;
    for (const TDefinicaoPagina& pagina : TabelaRibbonPrincipal())
        for (const TDefinicaoGrupo& grupo : pagina.grupos)
            for (const char* nome : grupo.acoes) {
                const QString acao = QString::fromLatin1(nome);
                // An action may stand in more than one ribbon group; insert reports false the
                // second time, so its form is opened once.
                if (!vistas.insert(acao).second)
                    continue;
                SCOPED_TRACE(acao.toStdString());
                QAction* a = Principal().Acao(acao);
                if (!a)
                    continue;  // not on this office's window (the cash-desk actions without a cash desk)
                EXPECT_TRUE(a->isEnabled());
                QString classe;
                bool propria = false;
                // An action missing from this table leaves classe empty, and the test below then
                // skips opening it.
                for (const TDefinicaoAcao& d : TabelaAcoesPrincipal())
                    if (acao == QLatin1String(d.nome)) {
                        classe = QString::fromLatin1(d.classe);
                        propria = d.propria;
                    }
                // The action has already been checked as enabled, so even the ones skipped here
                // are covered that far.
                if (propria || classe.isEmpty() || !ClasseFormularioRegistrada(classe))
                    continue;  // its own window (tested apart), or a form still to come
                Gravador().Limpa();
                // Taken before the trigger: if the count is the same afterwards, no tab was added
                // and the current page is not a form this action opened.
                const int abas = Principal().JvPageList->count();
                QWidget* form = AbreAba(acao);
                for (const QString& t : Textos())
                    EXPECT_FALSE(t.contains("Erro") || t.contains("não encontrad")) << t.toStdString();
                if (Principal().JvPageList->count() == abas)
                    continue;  // a window of its own, already closed
                ASSERT_NE(form, nullptr);
                if (auto* cadastro = dynamic_cast<TFrmCadastro*>(form)) {
                    ++cadastros;
                    const QStringList catalogo = UC().ExtraRights.ComponentesDoFormulario(form->objectName());
                    // With an empty catalogue both lists of the next comparison would be empty and
                    // equal, and it would prove nothing.
                    EXPECT_FALSE(catalogo.isEmpty()) << form->objectName().toStdString();
                    EXPECT_EQ(Liberados(*form), NoFormulario(*form)) << form->objectName().toStdString();
                    // The comparison above shows only that the components are visible; this checks
                    // that they are enabled too, for those the catalogue guards.
                    for (QAction* x : {cadastro->ActnIncluir, cadastro->ActnAlterar, cadastro->ActnListar,
                                       cadastro->ActnAuditoria, cadastro->ActnVerPermissoes})
                        if (catalogo.contains(x->objectName())) {
                            EXPECT_TRUE(x->isEnabled()) << x->objectName().toStdString();
                        }
                    // Looked up by name because a register form may lack it; where it exists it
                    // must be enabled, whether or not the catalogue lists it.
                    if (auto* excluir = form->findChild<QAction*>("ActnExcluir")) {
                        EXPECT_TRUE(excluir->isEnabled());
                    }
                }
                // Removes the page before the next action. Left open, an action that led back to
                // it would add no tab and be passed over by the count comparison.
                delete Principal().JvPageList->currentWidget();
            }
    // The loop has several ways to skip an action, so this floor keeps the test from passing with
    // hardly any register form examined.
    EXPECT_GE(cadastros, 8);

    // A city through the form as the clerk adds one: F5, the fields, F10.
    auto* cidades = dynamic_cast<TFrmCidade*>(AbreAba("ActnCidade"));
    ASSERT_NE(cidades, nullptr);
    Tecla(*cidades, Qt::Key_F5);
    ASSERT_EQ(cidades->go_Operacao, opInclusao);
    Controle<TQZ_TextEdit>(*cidades, "QZ_TextEdit_Cidade")->setText("PONTA PORÃ");
    Controle<TQZ_ComboSelecao>(*cidades, "QZ_ComboSelecao_Estado")->SetTexto("MS", 1);
    Controle<TQZ_ValidadorDoc>(*cidades, "QZ_ValidadorDoc_CodIBGE")->DefineTexto("5006606");
    Gravador().Limpa();
    Tecla(*cidades, Qt::Key_F10);
    // The return to opConsulta is the sign that the save went through; a refused one leaves the
    // form in its operation.
    EXPECT_EQ(cidades->go_Operacao, opConsulta) << Textos().join("|").toStdString();
    EXPECT_EQ(Conta("SELECT COUNT(*) FROM CIDADE WHERE CIDADE = 'PONTA PORÃ' AND ESTADO = 'MS'"), 1);
    // Part of the name is enough: "PONTA" must find the one row "PONTA PORÃ", whose accented
    // letter has then gone to the database and come back intact.
    Pesquisa(*cidades, "Cidade", "PONTA");
    ASSERT_EQ(cidades->CDSConsulta().QuantidadeRegistros(), 1);
    EXPECT_EQ(cidades->CDSConsulta().CampoPorNome("CIDADE").ComoTexto(), "PONTA PORÃ");
}

// The record found by the search, city 1, is the common thread: the audit filter must name its key
// and the printed listing must show its name.
TEST_F(ProgramaDireitosTest, TheViewersOpenOnTheRecordAndAReportCarriesTheOffice)
{
    // Replaces office 1 if the database already has it and inserts it otherwise, so the name
    // looked for in the PDF is known either way.
    Sql("UPDATE OR INSERT INTO ZIDAZUZO (CODCARTORIO, NOME, CNPJ, ENDERECO, NUMEROPREDIO, BAIRRO, CEP, TITULAR, "
        "CARGOTITULAR, CODSERVENTIA) VALUES (1, 'CARTORIO DO REGISTRO CIVIL DE VILA TESTE', '11222333000181', "
        "'RUA UM', '1', 'CENTRO', '79000000', 'JOAO OFICIAL', 'OFICIAL', '123456') MATCHING (CODCARTORIO)");
    Sql("INSERT INTO CIDADE (CODCIDADE, CIDADE, ESTADO, CODIBGE, PAIS) VALUES (1, 'CAMPO GRANDE', 'MS', '5002704', 'BRASIL')");
    ASSERT_TRUE(Entra("ADMINISTRADOR", "inicial", "nova senha")) << Textos().join("|").toStdString();
    auto* f = AbreCadastro("ActnCidade");
    ASSERT_NE(f, nullptr);
    Pesquisa(*f, "Cidade", "CAMPO");
    ASSERT_EQ(f->CDSConsulta().QuantidadeRegistros(), 1);

    // Filled while each viewer is still alive, as the dialog may be gone once the trigger returns.
    // If a viewer never opens, its text stays empty and the check on it fails.
    QString filtro, titulo;
    m_Outros = [&](QDialog& p_Janela) {
        if (auto* a = qobject_cast<TfrmAuditoria*>(&p_Janela))
            filtro = a->gv_SQLConsulta_WhereFiltro;
        if (auto* p = qobject_cast<TfrmConsultaPermissoes*>(&p_Janela))
            titulo = p->LblTitulo->text();
        p_Janela.reject();
        return int(QDialog::Rejected);
    };
    f->ActnAuditoria->trigger();
    EXPECT_TRUE(filtro.contains("TABELA = 'CIDADE'")) << filtro.toStdString();
    EXPECT_TRUE(filtro.contains("CODCIDADE = 1")) << filtro.toStdString();
    f->ActnVerPermissoes->trigger();
    EXPECT_TRUE(titulo.contains(f->windowTitle())) << titulo.toStdString();
    m_Outros = nullptr;

    // The listing printed to PDF: the office's name in its header.
    f->ActnListar->trigger();
    QApplication::processEvents();
    // The preview is found as a child of the register form, not through m_Outros, which is already
    // cleared here.
    auto* listagem = f->findChild<TfrmFRPreview*>();
    ASSERT_NE(listagem, nullptr);
    const QString pdf = Pasta() + "cidades.pdf";
    ASSERT_TRUE(listagem->Report.ExportaPDF(pdf));
    QProcess texto;
    // The "-" sends the extracted text to standard output. The pdftotext tool must be on the path:
    // if it cannot start, or takes more than 30 seconds, waitForFinished returns false and the
    // test stops.
    texto.start("pdftotext", {pdf, "-"});
    ASSERT_TRUE(texto.waitForFinished(30000));
    const QString lido = QString::fromUtf8(texto.readAllStandardOutput());
    EXPECT_TRUE(lido.contains("CARTORIO DO REGISTRO CIVIL DE VILA TESTE")) << lido.toStdString();
    EXPECT_TRUE(lido.contains("CAMPO GRANDE")) << lido.toStdString();
}

// Runs in stages on one database: the rights given, the attempts to raise them, a save with its
// audit row, and a save whose audit row is refused. The later stages rely on the rows the earlier
// ones left.
TEST_F(ProgramaDireitosTest, AClerkHasExactlyHerRightsCannotRaiseThemAndHerSavesAreAudited)
{
    Sql("INSERT INTO CIDADE (CODCIDADE, CIDADE, ESTADO, CODIBGE, PAIS) VALUES (1, 'CAMPO GRANDE', 'MS', '5002704', 'BRASIL')");
    Sql("INSERT INTO MATERNIDADE (CODMATERNIDADE, NOMEMATERNIDADE) VALUES (1, 'SANTA CASA')");
    ASSERT_TRUE(Entra("ADMINISTRADOR", "inicial", "nova senha")) << Textos().join("|").toStdString();
    // ActnUsuarios lets her open the users form, but only ActnListar is granted on it, so
    // BtnPermissoes stays refused for the steps below.
    const int maria = CriaEscrevente({"ActnCidade", "ActnMaternidade", "ActnUsuarios"},
                                     {{"FrmCidade", "ActnAlterar"},
                                      {"FrmCidade", "ActnListar"},
                                      {"FrmMaternidade", "ActnListar"},
                                      {"frmUC_Usuarios", "ActnListar"}});
    ASSERT_GT(maria, 0);
    const QString direitos = QStringLiteral("SELECT COUNT(*) FROM UC_PERMISSOES WHERE UCIDUSER = %1").arg(maria);
    const QString direitosEx = QStringLiteral("SELECT COUNT(*) FROM UC_PERMISSOESEX WHERE UCIDUSER = %1").arg(maria);
    const int antes = Conta(direitos), antesEx = Conta(direitosEx);
    // One row for each of the four form and component pairs given, so the editor stored no extra
    // right.
    EXPECT_EQ(antesEx, 4);

    ReiniciaPrograma();
    Gravador().Limpa();
    ASSERT_TRUE(Entra("MARIA", "segredo", "nova maria")) << Textos().join("|").toStdString();
    EXPECT_EQ(TUsuarioLogado::UCIdUser, maria);
    EXPECT_TRUE(Principal().Acao("ActnCidade")->isEnabled());
    // The counterpart to the line above: an action she was not given stays off, so the enabled one
    // is due to her rights.
    EXPECT_FALSE(Principal().Acao("ActnNacionalidade")->isEnabled());

    // Exactly her rights on three forms, nothing else.
    QWidget* cidades = AbreAba("ActnCidade");
    ASSERT_NE(cidades, nullptr);
    EXPECT_EQ(Liberados(*cidades), (QStringList{"ActnAlterar", "ActnListar"}));
    EXPECT_TRUE(Ativa(*cidades, "ActnAlterar"));
    EXPECT_TRUE(Ativa(*cidades, "ActnListar"));
    QWidget* maternidades = AbreAba("ActnMaternidade");
    ASSERT_NE(maternidades, nullptr);
    EXPECT_EQ(Liberados(*maternidades), QStringList{"ActnListar"});
    EXPECT_TRUE(Ativa(*maternidades, "ActnListar"));
    QWidget* usuarios = AbreAba("ActnUsuarios");
    ASSERT_NE(usuarios, nullptr);
    EXPECT_EQ(Liberados(*usuarios), QStringList{"ActnListar"});
    EXPECT_TRUE(Ativa(*usuarios, "ActnListar"));
    EXPECT_TRUE(Controle<QPushButton>(*usuarios, "BtnPermissoes")->isHidden());

    // Her own rights: refused at the opening and at the save; rows unchanged.
    bool editorAberto = false;
    m_Outros = [&](QDialog& p_Janela) {
        // Or-ed with its earlier value, so a later dialog of another kind cannot clear it; the
        // same flag serves both attempts to open the editor.
        editorAberto = editorAberto || qobject_cast<TUserPermis*>(&p_Janela);
        return int(QDialog::Rejected);
    };
    Gravador().Limpa();
    // The button is hidden from her, so the function is called directly: it has to refuse by
    // itself, before an editor appears.
    AbreEditorDireitos({maria, "MARIA", 0, false}, usuarios);
    EXPECT_FALSE(editorAberto);
    EXPECT_TRUE(Textos().contains(MSG_SOMENTE_SUPERVISOR_DIREITOS)) << Textos().join("|").toStdString();
    {
        // Built by hand to get past the check at the opening, so that the refusal inside Grava is
        // tested on its own. The user control, the user id and the login are set before the trees
        // are built.
        TUserPermis editor;
        editor.FUserControl = &UC();
        editor.FTempIdUser = maria;
        editor.LoginEditado = "MARIA";
        editor.MontaArvores();
        editor.findChild<QPushButton*>("BtLibera")->click();
        // Cleared after the click on BtLibera, so the message found below can only come from
        // Grava.
        Gravador().Limpa();
        EXPECT_FALSE(editor.Grava());
        EXPECT_TRUE(Textos().contains(MSG_SOMENTE_SUPERVISOR_DIREITOS)) << Textos().join("|").toStdString();
    }
    EXPECT_EQ(Conta(direitos), antes);
    EXPECT_EQ(Conta(direitosEx), antesEx);
    // A supervisor of users who is not privileged still cannot raise his own.
    Sql(QStringLiteral("INSERT INTO UC_PERMISSOESEX (UCIDUSER, UCMODULO, UCFORMULARIO, UCCOMPONENTE, UCKEY) VALUES "
                       "(%1, 'ZIDAZUZO', 'frmUC_Usuarios', 'BtnPermissoes', '%2')")
            .arg(maria)
            .arg(HashSenha(QString::number(maria) + "frmUC_Usuarios" + "BtnPermissoes")));
    Gravador().Limpa();
    // The same call now ends in a different message: the new row satisfies the supervisor check,
    // and the rule about one's own rights stops her. No new login lies between the two calls.
    AbreEditorDireitos({maria, "MARIA", 0, false}, usuarios);
    EXPECT_FALSE(editorAberto);
    EXPECT_TRUE(Textos().contains(MSG_PROPRIOS_DIREITOS)) << Textos().join("|").toStdString();
    // Only this count is compared again, because the row inserted above has already raised the
    // other one from 4 to 5.
    EXPECT_EQ(Conta(direitos), antes);
    m_Outros = nullptr;

    // Her alteration of a city writes its audit row with the city.
    auto* f = dynamic_cast<TFrmCadastro*>(AbreAba("ActnCidade"));
    ASSERT_NE(f, nullptr);
    Pesquisa(*f, "Cidade", "CAMPO");
    ASSERT_EQ(f->CDSConsulta().QuantidadeRegistros(), 1);
    f->ActnAlterar->trigger();
    ASSERT_EQ(f->go_Operacao, opEdicao);
    Controle<TQZ_TextEdit>(*f, "QZ_TextEdit_Cidade")->setText("CAMPO GRANDE DO SUL");
    Gravador().Limpa();
    Tecla(*f, Qt::Key_F10);
    EXPECT_EQ(f->go_Operacao, opConsulta) << Textos().join("|").toStdString();
    EXPECT_EQ(Escalar("SELECT CIDADE FROM CIDADE WHERE CODCIDADE = 1").toString(), "CAMPO GRANDE DO SUL");
    // Ties the row to her id and to the new name. CONTAINING is Firebird's substring search that
    // ignores case, so the rest of INFORMACAO may hold other text.
    EXPECT_EQ(Conta(QStringLiteral("SELECT COUNT(*) FROM UC_AUDITORIA WHERE TABELA = 'CIDADE' AND OPERACAO = "
                                   "'ALTERAÇÃO' AND UCIDUSER = %1 AND INFORMACAO CONTAINING 'CAMPO GRANDE DO SUL'")
                      .arg(maria)),
              1);

    // An audit row the database refuses: the save stops and the city stays.
    Sql("CREATE EXCEPTION E_AUDITORIA_RECUSADA 'Auditoria recusada'");
    // Raises the exception on every insert into UC_AUDITORIA. The change to the city itself breaks
    // no rule, so the failure can come only from its audit row.
    Sql("CREATE TRIGGER TG_RECUSA_AUDITORIA FOR UC_AUDITORIA BEFORE INSERT AS BEGIN "
        "EXCEPTION E_AUDITORIA_RECUSADA; END");
    // "CAMPO" still finds the city, now called "CAMPO GRANDE DO SUL".
    Pesquisa(*f, "Cidade", "CAMPO");
    f->ActnAlterar->trigger();
    ASSERT_EQ(f->go_Operacao, opEdicao);
    Controle<TQZ_TextEdit>(*f, "QZ_TextEdit_Cidade")->setText("OUTRO NOME");
    Gravador().Limpa();
    Tecla(*f, Qt::Key_F10);
    EXPECT_FALSE(Gravador().mensagens.isEmpty());
    // The form stays in edition, unlike after the good save, so the clerk keeps what she typed.
    EXPECT_EQ(f->go_Operacao, opEdicao);
    // The earlier name is still there: the change to the city and its audit row stand or fall
    // together.
    EXPECT_EQ(Escalar("SELECT CIDADE FROM CIDADE WHERE CODCIDADE = 1").toString(), "CAMPO GRANDE DO SUL");
    // Counted without user or operation, so the 1 is the row of the first save and the refused one
    // left nothing.
    EXPECT_EQ(Conta("SELECT COUNT(*) FROM UC_AUDITORIA WHERE TABELA = 'CIDADE'"), 1);
}

}  // namespace

TEST_F(ProgramaDireitosTest, PaternityOpensFromItsRibbonActionWithEachUsersRights)
{
    ASSERT_TRUE(Entra("ADMINISTRADOR", "inicial", "nova senha")) << Textos().join("|").toStdString();
    QWidget* form = AbreAba("ActnPaternidade");
    ASSERT_NE(form, nullptr);
    // Liberados and NoFormulario find the catalogue by this object name, so it must be right
    // before their lists mean anything.
    EXPECT_EQ(form->objectName(), "FrmPaternidade");
    EXPECT_EQ(Liberados(*form), NoFormulario(*form));
    // Named one by one because the comparison above would also hold if both lists were empty or
    // lacked these actions.
    for (const char* acao : {"ActnIncluir", "ActnDeclaracao", "ActnSolicitacao"})
        EXPECT_TRUE(Ativa(*form, acao)) << acao;
    EXPECT_FALSE(Controle<QPushButton>(*form, "BtnGerarDeclaracao")->isHidden());
    EXPECT_FALSE(Controle<QPushButton>(*form, "BtnGerarSolicitacao")->isHidden());

    // A clerk without the action cannot open it.
    const int maria = CriaEscrevente({"ActnCidade"}, {{"FrmCidade", "ActnListar"}});
    ASSERT_GT(maria, 0);
    ReiniciaPrograma();
    ASSERT_TRUE(Entra("MARIA", "segredo", "nova maria")) << Textos().join("|").toStdString();
    // Shows that her rights took effect, so the disabled action below is a refusal and not a
    // ribbon that is wholly off.
    EXPECT_TRUE(Principal().Acao("ActnCidade")->isEnabled());
    EXPECT_FALSE(Principal().Acao("ActnPaternidade")->isEnabled());
}
