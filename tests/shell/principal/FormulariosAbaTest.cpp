/*
 * Exercises the rules that decide whether a form may open, which tab becomes current and when a
 * tab may close. Most requests go through the window's actions with Dispara, while a few call the
 * opening, checking and closing functions directly to reach argument combinations the menu does
 * not give. The outcome is read from the tab bar, the page list and the recorded boxes. Tab bar
 * and page list run in parallel, so index i in one must stand for index i in the other.
 */
#include "core/system/Mensagem.h"
#include "core/widgets/Janelas.h"
#include "shell/principal/FormulariosAba.h"
#include "tests/shell/principal/PrincipalTeste.h"

#include <QStackedWidget>
#include <QTabBar>

namespace {

// A numbered tab caption is the form title, two spaces, the number in brackets and trailing
// spaces. Comparisons are exact, so the padding counts.
const QString CIDADE = QStringLiteral("Cidade  [ 111 ]       ");
const QString EXCLUSIVO = QStringLiteral("Este formulário necessita ser aberto em modo exclusivo.\r\n"
                                         "Feche os demais formulários abertos para poder abrir este.");

// One row of the opening table: settings and queued answers first, then the actions, then the
// state expected once the last action has run.
struct TCasoAbas {
    const char* nome;
    QString acaoNovoFormulario;
    // Highest number of instances of one form; with 3, a fourth request opens nothing and goes to
    // a tab already open.
    int limite;
    QList<int> respostas;  // answers to the questions, in order
    QStringList acoes;      // triggered in order
    QStringList abas;       // the tab captions afterwards
    // Index expected in both the tab bar and the page list; -1 when no tab is open.
    int abaAtiva;
    QString mensagem;       // part of the last box shown (empty: none)
};

class TFormulariosAba : public TTestePrincipal {};

TEST_F(TFormulariosAba, OsPedidosDeAbrirSeguemAsRegrasDeInstanciasExclusivosERelatorios)
{
    const QString nivel = QStringLiteral("Nível de Segurança  [ 906 ]       ");
    const QString rel520 = QStringLiteral("Relatório - Índice de Nascimento  [ 520 ]       ");
    const QString rel530 = QStringLiteral("Relatório - Índice de Casamento  [ 530 ]       ");
    const QString rel525 = QStringLiteral("Relatório - Índice de Óbito  [ 525 ]       ");
    const QString impressoras = QStringLiteral("Configurações do Sistema  [ 950 ]       ");
    // Each row is a whole session. In the row with limit 2, Cidade takes tab 0, Nacionalidade tab
    // 1 and the second Cidade tab 2; the third Cidade request is refused and tab 2, the last
    // Cidade, is the active one. With "Perguntar", Não opens another instance, Sim goes to the
    // open one and Cancelar leaves things as they were.
    const TCasoAbas casos[] = {
        {"limite 3 com Abrir: o quarto pedido ativa a terceira aba", QStringLiteral("Abrir"), 3, {},
         {"ActnCidade", "ActnCidade", "ActnCidade", "ActnCidade"}, {CIDADE, CIDADE, CIDADE}, 2,
         QStringLiteral("Um mesmo formulário pode ser aberto no máximo 3 vezes.")},
        {"limite 2: o terceiro pedido ativa a segunda aba", QStringLiteral("Abrir"), 2, {},
         {"ActnCidade", "ActnNacionalidade", "ActnCidade", "ActnCidade"},
         {CIDADE, QStringLiteral("Nacionalidade  [ 130 ]       "), CIDADE}, 2,
         QStringLiteral("Um mesmo formulário pode ser aberto no máximo 2 vezes.")},
        {"Perguntar e Não abre a segunda", QStringLiteral("Perguntar"), 3, {RESP_NAO},
         {"ActnCidade", "ActnCidade"}, {CIDADE, CIDADE}, 1,
         QStringLiteral("Já existe um formulário: Cidade aberto.\r\nGostaria de ir para este formulário já aberto?")},
        {"Perguntar e Sim vai para a aberta", QStringLiteral("Perguntar"), 3, {RESP_SIM},
         {"ActnCidade", "ActnNacionalidade", "ActnCidade"},
         {CIDADE, QStringLiteral("Nacionalidade  [ 130 ]       ")}, 0, QStringLiteral("Já existe um formulário")},
        {"Perguntar e Cancelar não abre", QStringLiteral("Perguntar"), 3, {RESP_CANCELAR},
         {"ActnCidade", "ActnCidade"}, {CIDADE}, 0, QStringLiteral("Já existe um formulário")},
        {"o índice 450 nunca abre duas vezes", QStringLiteral("Abrir"), 3, {},
         {"ActnIndicadorPessoal_Geral", "ActnCidade", "ActnIndicadorPessoal_Geral"},
         {QStringLiteral("Indicador Pessoal - Geral  [ 450 ]       "), CIDADE}, 0, QString()},
        {"só relatórios abertos: 906 abre", QStringLiteral("Abrir"), 3, {},
         {"ActnRelIndiceNascimento", "ActnRelIndiceCasamento", "ActnNivelSeguranca"}, {rel520, rel530, nivel}, 2,
         QString()},
        {"com a cidade aberta 906 recusa", QStringLiteral("Abrir"), 3, {}, {"ActnCidade", "ActnNivelSeguranca"},
         {CIDADE}, 0, EXCLUSIVO},
        {"com 906 aberto a cidade recusa e um relatório abre", QStringLiteral("Abrir"), 3, {},
         {"ActnNivelSeguranca", "ActnCidade", "ActnRelIndiceObito"}, {nivel, rel525}, 1,
         QStringLiteral("Você está com o seguinte formulário aberto:\r\nNível de Segurança")},
        {"950 sozinho: 950 de novo recusa", QStringLiteral("Abrir"), 3, {}, {"ActnImpressoras", "ActnImpressoras"},
         {impressoras}, 0, EXCLUSIVO},
        {"950 sozinho: 955 recusa", QStringLiteral("Abrir"), 3, {}, {"ActnImpressoras", "ActnScanner"},
         {impressoras}, 0, EXCLUSIVO},
        {"um formulário que ainda não existe não abre", QStringLiteral("Abrir"), 3, {}, {"ActnFeitos"}, {}, -1,
         QStringLiteral("Formulário não disponível")},
    };
    for (const TCasoAbas& c : casos) {
        SCOPED_TRACE(c.nome);
        // Rows must not see each other's tabs or recorded boxes, so the fixture is taken down and
        // built again by hand. The framework's own SetUp is undone by the first pass, and its
        // final TearDown pairs with the last SetUp made here.
        TearDown();
        SetUp();
        // Row settings go in after SetUp, which puts back "Abrir" and a limit of 3.
        TUsuarioLogado::AcaoNovoFormulario = c.acaoNovoFormulario;
        TInfoConexao::MaxFormularios = c.limite;
        // Answers are queued before the actions run, because the question comes up while an action
        // is being triggered.
        for (int r : c.respostas)
            Gravador().Responde(r);
        for (const QString& a : c.acoes)
            Dispara(a);
        EXPECT_EQ(LegendasAbas(), c.abas);
        EXPECT_EQ(m_Principal->JvPageList->count(), c.abas.size());
        EXPECT_EQ(m_Principal->JvTabBar->currentIndex(), c.abaAtiva);
        EXPECT_EQ(m_Principal->JvPageList->currentIndex(), c.abaAtiva);
        // An empty expectation is strict: neither a box nor a message may have been recorded.
        // Otherwise a fragment of the joined text is enough.
        if (c.mensagem.isEmpty())
            EXPECT_EQ(TextoCaixas(), QString());
        else
            EXPECT_TRUE(TextoCaixas().contains(c.mensagem)) << TextoCaixas().toStdString();
    }
}

TEST_F(TFormulariosAba, ComOExclusivoAbertoOPedidoDaCidadeNomeiaOFormularioAberto)
{
    Dispara(QStringLiteral("ActnNivelSeguranca"));
    Dispara(QStringLiteral("ActnCidade"));
    // Stops here if the count is wrong, since the lines below index the first box.
    ASSERT_EQ(Gravador().caixas.size(), 1);
    EXPECT_EQ(Gravador().caixas[0].texto,
              QStringLiteral("Você está com o seguinte formulário aberto:\r\nNível de Segurança\r\n\r\n"
                             "Para abrir outros formulários é necessário fechá-lo."));
    EXPECT_EQ(Gravador().caixas[0].titulo, QStringLiteral("DUXOR"));
    EXPECT_EQ(Gravador().caixas[0].icone, MSG_INFORMACAO);
}

TEST_F(TFormulariosAba, SoComRelatoriosAbertosOExclusivoDizJaAbertoQuandoSuaClasseEstaEntreEles)
{
    QStackedWidget* lista = m_Principal->JvPageList;
    // The settings form opened under a report's number, beside a report.
    Dispara(QStringLiteral("ActnRelIndiceNascimento"));
    // The form is of the settings class but carries number 530, one used by a report. The list
    // therefore passes as reports only by its numbers, while the class name is still there to be
    // found.
    AbreFormularioAba(m_Principal.get(), lista, m_Principal->JvTabBar, QStringLiteral("TForm"), -1, 530, 3,
                      QStringLiteral("Abrir"), QStringLiteral("TFrmConfigSistema"), false, true);
    ASSERT_EQ(lista->count(), 2);
    // Request 950 gets past the reports-only condition, then is refused because its class is
    // already among the open pages. The text differs from the exclusive-mode refusal, which shows
    // which rule answered.
    EXPECT_FALSE(VerificaAberturaFormulario(QStringLiteral("TFrmConfigSistema"), 950, lista, false,
                                            QStringLiteral("Abrir"), 3, true));
    EXPECT_EQ(TextoCaixas(), QStringLiteral("Este formulário já está aberto."));
    Gravador().Limpa();
    // Same open pages, but this class is not among them, so the request passes. The recorder was
    // emptied just before, so the text read at the end comes from the next call alone.
    EXPECT_TRUE(VerificaAberturaFormulario(QStringLiteral("TFrmNivelSeguranca"), 906, lista, false,
                                           QStringLiteral("Abrir"), 3, true));
    // A request that is itself exclusive clears the reports-only rule.
    EXPECT_FALSE(VerificaAberturaFormulario(QStringLiteral("TFrmNivelSeguranca"), 906, lista, true,
                                            QStringLiteral("Abrir"), 3, true));
    EXPECT_EQ(TextoCaixas(), EXCLUSIVO);
}

TEST_F(TFormulariosAba, FecharATerceiraDeQuatroAtivaASegundaEAPrimeiraAtivaASeguinte)
{
    for (const char* a : {"ActnCidade", "ActnNacionalidade", "ActnRelIndiceNascimento", "ActnRelIndiceCasamento"})
        Dispara(QString::fromLatin1(a));
    QStackedWidget* lista = m_Principal->JvPageList;
    QTabBar* abas = m_Principal->JvTabBar;
    ASSERT_EQ(lista->count(), 4);
    // Closing index 2 of four makes index 1 current, although index 3 was current before. The
    // casamento tab slides from index 3 to 2, which the caption check below confirms in step with
    // the page list.
    EXPECT_TRUE(FechaFormularioAba(lista, lista->widget(2), abas, true, 2, false));
    EXPECT_EQ(lista->count(), 3);
    EXPECT_EQ(abas->count(), 3);
    EXPECT_EQ(abas->currentIndex(), 1);
    EXPECT_EQ(FormularioDaPagina(lista->currentWidget())->windowTitle(), QStringLiteral("Nacionalidade"));
    EXPECT_EQ(abas->tabText(2), QStringLiteral("Relatório - Índice de Casamento  [ 530 ]       "));

    // Qt's tab bar always keeps a tab selected: the next one becomes current.
    EXPECT_TRUE(FechaFormularioAba(lista, lista->widget(0), abas, true, 0, false));
    EXPECT_EQ(abas->currentIndex(), 0);
    EXPECT_EQ(lista->currentIndex(), 0);
    EXPECT_EQ(LegendasAbas(), (QStringList{QStringLiteral("Nacionalidade  [ 130 ]       "),
                                           QStringLiteral("Relatório - Índice de Casamento  [ 530 ]       ")}));
    EXPECT_FALSE(FechaFormularioAba(lista, lista->widget(0), abas, true, 0, true));  // skip
    EXPECT_EQ(lista->count(), 2);
}

TEST_F(TFormulariosAba, UmFormularioEmEdicaoRecusaFecharEAAbaFica)
{
    Dispara(QStringLiteral("ActnCidade"));
    // The cast holds because the fixture registers TFormTeste as the form made for TFrmCidade.
    auto* form = static_cast<TFormTeste*>(FormularioDaPagina(m_Principal->JvPageList->widget(0)));
    form->recusaFechar = true;
    // The form ignores its close event, so the function reports false and must leave both tab and
    // page in place.
    EXPECT_FALSE(FechaFormularioAba(m_Principal->JvPageList, m_Principal->JvPageList->widget(0),
                                    m_Principal->JvTabBar, true, 0, false));
    EXPECT_EQ(m_Principal->JvTabBar->count(), 1);
    EXPECT_EQ(TextoCaixas(), QStringLiteral("O formulário Cidade está em modo de inclusão/edição.\r\n"
                                            "Você precisa finalizar esta ação para depois fechar este formulário."));
}

TEST_F(TFormulariosAba, UmaAbaSemNumeroTemSoALegendaDoFormularioEADica)
{
    // Number 0 means no number: the caption has no brackets or padding, and the form's tag stays
    // 0.
    AbreFormularioAba(m_Principal.get(), m_Principal->JvPageList, m_Principal->JvTabBar, QStringLiteral("TForm"), -1,
                      0, 3, QStringLiteral("Abrir"), QStringLiteral("TFrmCidade"), false, true);
    AbreFormularioAba(m_Principal.get(), m_Principal->JvPageList, m_Principal->JvTabBar, QStringLiteral("BPL"), -1,
                      111, 3, QStringLiteral("Abrir"), QStringLiteral("TFrmCidade"), false, true);
    EXPECT_EQ(LegendasAbas(), QStringList{QStringLiteral("Cidade")});  // "BPL" creates nothing
    EXPECT_EQ(m_Principal->JvTabBar->tabToolTip(0),
              QStringLiteral("Fechar formulário (Ctrl + W)\r\nNovo formulário (Ctrl + N)\r\n"
                             "Mudar de formulário (Ctrl + Tab)"));
    QWidget* form = FormularioDaPagina(m_Principal->JvPageList->widget(0));
    EXPECT_EQ(Tag(form), 0);
    // The form is a child of the page, not the page itself, which is why tests go through
    // FormularioDaPagina to reach it.
    EXPECT_EQ(form->parentWidget(), m_Principal->JvPageList->widget(0));
}

TEST_F(TFormulariosAba, UmFormularioAbertoEmModoExclusivoTemContexto900)
{
    // Number 111 opens beside other forms in the table above, so here the exclusive mode comes
    // from the next to last argument alone. Help context 900 marks the form, and later requests
    // are judged against it.
    AbreFormularioAba(m_Principal.get(), m_Principal->JvPageList, m_Principal->JvTabBar, QStringLiteral("TForm"), -1,
                      111, 3, QStringLiteral("Abrir"), QStringLiteral("TFrmCidade"), true, true);
    ASSERT_EQ(m_Principal->JvPageList->count(), 1);
    EXPECT_EQ(HelpContext(FormularioDaPagina(m_Principal->JvPageList->widget(0))), 900);
    Dispara(QStringLiteral("ActnRelIndiceObito"));  // a report beside it
    Dispara(QStringLiteral("ActnNacionalidade"));
    // Two pages, not three: the report was let in beside the exclusive form and Nacionalidade was
    // turned away.
    EXPECT_EQ(m_Principal->JvPageList->count(), 2);
    EXPECT_TRUE(TextoCaixas().startsWith(QStringLiteral("Você está com o seguinte formulário aberto:\r\nCidade")));
}

TEST_F(TFormulariosAba, AJanelaAvulsaRespeitaODireitoDaAcaoEOModoExclusivo)
{
    // Number 111 belongs to this action, so disabling it takes away the user's right to the form.
    m_Principal->Acao(QStringLiteral("ActnCidade"))->setEnabled(false);
    EXPECT_EQ(CriaFormularioJanela(QStringLiteral("TFrmCidade"), -1, 111, false, true, false), nullptr);
    EXPECT_EQ(TextoCaixas(), QStringLiteral("Usuário não tem permissão de acesso a este formulário."));
    Gravador().Limpa();
    // The fifth argument is now false, so the right is not checked and the window is created
    // although the action is still disabled. The caller owns the returned window, hence the
    // unique_ptr.
    std::unique_ptr<QWidget> sem(CriaFormularioJanela(QStringLiteral("TFrmCidade"), -1, 111, false, false, false));
    ASSERT_NE(sem, nullptr);
    EXPECT_EQ(Tag(sem.get()), 111);
    Dispara(QStringLiteral("ActnNacionalidade"));
    // With a Nacionalidade tab open, asking for exclusive mode in the last argument yields null
    // and a message instead of a window.
    EXPECT_EQ(CriaFormularioJanela(QStringLiteral("TFrmCidade"), -1, 111, false, false, true), nullptr);
    EXPECT_EQ(TextoCaixas(), QStringLiteral("Este formulário deve ser aberto em modo exclusivo.\r\n"
                                            "Feche os demais formulários abertos para abrir este."));
}

}  // namespace
