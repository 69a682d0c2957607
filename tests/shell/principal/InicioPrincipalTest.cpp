#include "core/data/DMClient.h"
#include "core/state/DataServidor.h"
#include "core/system/ArquivoEstacao.h"
#include "core/system/Arquivos.h"
#include "core/system/Log.h"
#include "core/widgets/Janelas.h"
#include "shell/principal/FormulariosAba.h"
#include "shell/principal/GanchosPrincipal.h"
#include "shell/principal/Ribbon.h"
#include "shell/principal/RotuloRolante.h"
#include "tests/shell/principal/PrincipalTeste.h"

#include <QAction>
#include <QCoreApplication>
#include <QFileInfo>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLocale>
#include <QStackedWidget>
#include <QStatusBar>
#include <QStringDecoder>
#include <QTabBar>
#include <QTimer>

namespace {

// The user control as far as the window calls it: the calls in order, and
// the administrator logged in (or nobody).
class TControleGravador : public IControleUsuarioPrincipal {
public:
    // Set to false before FormShow to play a login that was refused or cancelled.
    bool aceitaLogin = true;
    QStringList chamadas;
    void DefineConexaoLocal(TDMServer*) override { chamadas << QStringLiteral("DefineConexaoLocal"); }
    // The four action names are written into the record, so a swap of two arguments in the
    // window's call would show up in the comparison.
    void InicializaControleUsuario(QObject*, QAction* u, QAction* p, QAction* t, QAction* s) override
    {
        chamadas << QStringLiteral("InicializaControleUsuario %1 %2 %3 %4")
                        .arg(u->objectName(), p->objectName(), t->objectName(), s->objectName());
    }
    bool StartLogin() override
    {
        chamadas << QStringLiteral("StartLogin");
        return aceitaLogin;
    }
    int UsuarioAtual() const override { return 999999999; }
    QString IdLogon() const override { return QStringLiteral("LOGON-1"); }
    QString ModuloId() const override { return QStringLiteral("ZUZADADI"); }
    void ConfiguraEmailAdmin() override { chamadas << QStringLiteral("ConfiguraEmailAdmin"); }
    void ConfiguraEmailSenha() override { chamadas << QStringLiteral("ConfiguraEmailSenha"); }
    void TrocaSenha() override { chamadas << QStringLiteral("TrocaSenha"); }
    void FinalizaControleUsuario() override { chamadas << QStringLiteral("FinalizaControleUsuario"); }
};

// Adds the recording user control to the window fixture and gives the tests access to the log
// lines.
class TInicioPrincipal : public TTestePrincipal {
protected:
    void SetUp() override
    {
        TTestePrincipal::SetUp();
        // The window already exists at this point, built by the base SetUp; the control is in
        // place before a test calls FormShow.
        DefineControleUsuarioPrincipal(&m_Controle);
        // Clears any server date kept from an earlier test, so that the startup has to obtain it.
        DataServidor::Limpa();
    }
    void TearDown() override
    {
        // Unregistered first: the control is a member of this fixture, and the registered pointer
        // must not outlive it. The window is then destroyed with no control in place.
        DefineControleUsuarioPrincipal(nullptr);
        TTestePrincipal::TearDown();
    }
    // The daily log's texts (without their times), in order.
    QStringList LinhasLog() const
    {
        // The log is one file per day, found by today's date. If it cannot be opened the list is
        // empty, and the callers' checks on its content or size fail.
        QFile f(CaminhoArquivoLog(QDate::currentDate()));
        if (!f.open(QIODevice::ReadOnly))
            return {};
        // The log is written in windows-1252, so reading it as UTF-8 would spoil the accented
        // words being compared.
        QStringDecoder d("windows-1252");
        QStringList linhas;
        // What follows the first double space is the text, and what precedes it is dropped: in "X
        // Login" the space is at 1, so the text starts at 3. Lines with nothing but blanks after
        // it are left out.
        for (const QString& l : QString(d(f.readAll())).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts))
            if (const QString t = l.mid(l.indexOf(QStringLiteral("  ")) + 2); !t.trimmed().isEmpty())
                linhas << t;
        return linhas;
    }
    TControleGravador m_Controle;
};

TEST_F(TInicioPrincipal, OInicioEscreveOsPassosNaOrdemEDeixaAJanelaPronta)
{
    // Gives the footer message that must reach the scrolling label at the end of the startup.
    Sql("INSERT INTO CONFIGURACAO (MAQUINA, IDENTIFICADOR, PARAMETRO, CONTEUDO) VALUES "
        "('#CONFIG_SISTEMA#', 'MENSAGEM', 'RODAPÉ', 'Bem-vindo ao cartório')");
    m_Principal->FormShow();

    const QStringList esperadas = {
        "Acesso ao sistema: FrmPrincipal.FormShow (início)",
        "Acesso ao sistema: FrmPrincipal.FormShow (inicializar controle de usuário)",
        "Acesso ao sistema: FrmPrincipal.FormShow (StartLogin)",
        "Login efetuado com sucesso: FrmPrincipal.FormShow",
        "Obtendo data do Servidor: FrmPrincipal.FormShow",
        "Data do Servidor obtida: " + DataServidor::Valor().TextoData() + " FrmPrincipal.FormShow",
        "Empresa: 1-2 - Carregando parâmetros da empresa, inclusive logotipo.",
        "Empresa: 2-2 - Parâmetros da empresa carregados com sucesso.",
        "Acesso ao sistema: FrmPrincipal.FormShow (Verificar atualização de versão)",
        "Tela Inicial: FrmPrincipal.CarregaTelaInicial (início)",
        "FrmPrincipal.FormShow Obter parâmetros do Cartório - Inicio",
        "FrmPrincipal.FormShow Parâmetros do Cartório Carregados - Final",
        "FrmPrincipal.FormShow Verificar se possui Caixa",
        "FrmPrincipal.FormShow Não possui caixa - retira menu atendimento",
        "Acesso ao sistema: FrmPrincipal.FormShow (final)",
        "Acesso ao sistema: FrmPrincipal.FormShow carregando arquivo de tradução DevExpress",
        "Acesso ao sistema: FrmPrincipal.FormShow carregando arquivo de fonte Broadway",
        "Acesso ao sistema: FrmPrincipal.FormShow (final)",
    };
    const QStringList linhas = LinhasLog();
    // The expected texts must appear in this order, but other lines may stand between them. Each
    // search starts just after the last match: a hit at index 4 makes the next one start at 5.
    // That is also what lets the "(final)" line, listed twice, demand two separate entries.
    qsizetype onde = 0;
    for (const QString& e : esperadas) {
        SCOPED_TRACE(e.toStdString());
        const qsizetype achou = linhas.indexOf(e, onde);
        ASSERT_GE(achou, 0) << linhas.join('\n').toStdString();
        onde = achou + 1;
    }
    // This comparison is complete, unlike the one on the log: an extra, missing or reordered call
    // fails it.
    EXPECT_EQ(m_Controle.chamadas,
              (QStringList{"DefineConexaoLocal",
                           "InicializaControleUsuario ActnUsuarios ActnPerfilUsuario ActnTrocarSenha ActnSair",
                           "StartLogin", "ConfiguraEmailAdmin", "ConfiguraEmailSenha"}));
    EXPECT_EQ(m_Terminos, 0);

    // The status bar: computer, user, server and the date in Portuguese.
    QStringList paineis;
    // Takes direct children only, so a label nested inside another widget would not be counted as
    // a panel.
    for (QLabel* l : m_Principal->StsBrPrincipal->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly))
        paineis << l->text();
    ASSERT_EQ(paineis.size(), 4);
    EXPECT_EQ(paineis[1], QStringLiteral("Usuário: ADMINISTRADOR"));
    EXPECT_TRUE(paineis[2].startsWith(QStringLiteral("Servidor: (CS) ")));
    EXPECT_EQ(paineis[3], QLocale(QLocale::Portuguese, QLocale::Brazil)
                              .toString(DataServidor::Valor().Data(), "dddd, dd 'de' MMMM 'de' yyyy"));
    EXPECT_EQ(m_Principal->JvBhvrLblMensagem->text(), QStringLiteral("Bem-vindo ao cartório"));
    // Without a cash desk the five service-desk groups go, and so does the action.
    for (const char* g : {"RibbonGroupAtendimento", "RibbonGroupAtendimento_Nasc", "RibbonGroupAtendimento_Casa",
                          "RibbonGroupAtendimento_Obito", "RibbonGroupAtendimento_LivroE"})
        EXPECT_TRUE(m_Principal->RbnPrincipal->Grupo(QString::fromLatin1(g))->isHidden()) << g;
    // The action is gone altogether, not just disabled, so the lookup by name gives null.
    EXPECT_EQ(m_Principal->Acao(QStringLiteral("ActnAtendimento")), nullptr);
    EXPECT_TRUE(m_Principal->TmrNotificacoes->isActive());
    EXPECT_NE(m_Principal->FrmAgenda(), nullptr);
}

TEST_F(TInicioPrincipal, SemLoginDoisRegistrosENadaMais)
{
    m_Controle.aceitaLogin = false;
    m_Principal->FormShow();
    const QStringList linhas = LinhasLog();
    ASSERT_GE(linhas.size(), 2);
    // Compares the last two lines, so nothing may be logged after the closing mark; the startup
    // steps that normally follow the login must not run.
    EXPECT_EQ(linhas.mid(linhas.size() - 2),
              (QStringList{"Login não efetuado: FrmPrincipal.FormShow",
                           "================ SISTEMA FINALIZADO ================"}));
    EXPECT_FALSE(m_Principal->TmrNotificacoes->isActive());
    EXPECT_TRUE(Gravador().mensagens.isEmpty());
}

TEST_F(TInicioPrincipal, AAbaEAJanelaIniciaisDoUsuario)
{
    // The page and form numbers are stored as text. "2" and "111" select page 2 and open Cidade;
    // the same form with its action disabled stays closed. "-1" with an empty text, and the
    // non-numeric "x" and "abc", leave page 0 and no tab.
    struct TCaso {
        const char* aba;
        const char* janela;
        bool acaoHabilitada;
        int paginaEsperada;
        QStringList abasEsperadas;
    } casos[] = {
        {"2", "111", true, 2, {QStringLiteral("Cidade  [ 111 ]       ")}},
        {"8", "111", false, 0, {}},
        {"-1", "", true, 0, {}},
        {"x", "abc", true, 0, {}},
    };
    for (const TCaso& c : casos) {
        SCOPED_TRACE(c.aba);
        // A fresh window and data for each row, so that a page or tab from the row before cannot
        // pass for a result.
        TearDown();
        SetUp();
        // Must match the number in the UCIDUSER key of the rows inserted below, which is how the
        // settings are tied to this user.
        TUsuarioLogado::UCIdUser = 999999999;
        Sql(QStringLiteral("INSERT INTO CONFIGURACAO (MAQUINA, IDENTIFICADOR, PARAMETRO, CONTEUDO) VALUES "
                           "('UCIDUSER=999999999', 'REGISTRO CIVIL', 'ABA_INICIAL', '%1')")
                .arg(c.aba));
        Sql(QStringLiteral("INSERT INTO CONFIGURACAO (MAQUINA, IDENTIFICADOR, PARAMETRO, CONTEUDO) VALUES "
                           "('UCIDUSER=999999999', 'REGISTRO CIVIL', 'JANELA_INICIAL', '%1')")
                .arg(c.janela));
        // Set before the initial screen is loaded, since the right to the initial form is taken
        // from its action at that moment.
        m_Principal->Acao(QStringLiteral("ActnCidade"))->setEnabled(c.acaoHabilitada);
        m_Principal->CarregaTelaInicial();
        EXPECT_EQ(m_Principal->RbnPrincipal->PaginaAtiva(), c.paginaEsperada);
        EXPECT_EQ(LegendasAbas(), c.abasEsperadas);
    }
}

TEST_F(TInicioPrincipal, OFechamentoComATerceiraDeCincoEmEdicaoFechaCincoEQuatroEContinua)
{
    for (const char* a : {"ActnCidade", "ActnNacionalidade", "ActnCidade", "ActnRelIndiceNascimento",
                          "ActnRelIndiceCasamento"})
        Dispara(QString::fromLatin1(a));
    ASSERT_EQ(m_Principal->JvPageList->count(), 5);
    static_cast<TFormTeste*>(FormularioDaPagina(m_Principal->JvPageList->widget(2)))->recusaFechar = true;

    // Pages are closed from the last to the first: 4 and 3 go, page 2 refuses, and the loop never
    // reaches 1 and 0. Three tabs remain, the close is refused, and neither the user control nor
    // the program is ended.
    EXPECT_FALSE(m_Principal->close());
    EXPECT_EQ(LegendasAbas(), (QStringList{QStringLiteral("Cidade  [ 111 ]       "),
                                           QStringLiteral("Nacionalidade  [ 130 ]       "),
                                           QStringLiteral("Cidade  [ 111 ]       ")}));
    EXPECT_EQ(m_Terminos, 0);
    EXPECT_TRUE(m_Controle.chamadas.isEmpty());
    const QStringList linhas = LinhasLog();
    // The closing mark is expected twice, once after the exception line and once after the final
    // line, even though the window stays open.
    EXPECT_EQ(linhas.mid(linhas.size() - 6),
              (QStringList{"Sair do sistema: FrmPrincipal.FormClose (inicio)",
                           "Sair do sistema: FrmPrincipal.FormClose (fechando janelas)",
                           "Sair do sistema: FrmPrincipal.FormClose (Exceção ocorrida)",
                           "================ SISTEMA FINALIZADO ================",
                           "Sair do sistema: FrmPrincipal.FormClose (final)",
                           "================ SISTEMA FINALIZADO ================"}));

    // Once the form lets go, the close ends the user control and the program.
    static_cast<TFormTeste*>(FormularioDaPagina(m_Principal->JvPageList->widget(2)))->recusaFechar = false;
    // The second attempt starts from the three tabs left and empties the list. The end callback
    // must have been called once over both attempts.
    EXPECT_TRUE(m_Principal->close());
    EXPECT_EQ(m_Principal->JvPageList->count(), 0);
    EXPECT_EQ(m_Controle.chamadas, QStringList{"FinalizaControleUsuario"});
    EXPECT_EQ(m_Terminos, 1);
}

TEST_F(TInicioPrincipal, OLadoDoPainelVemDoArquivoDaEstacaoEMudarGravaONovoLado)
{
    const struct {
        const char* gravado;
        bool esquerda;
    } casos[] = {{"ESQUERDO", true}, {"DIREITO", false}, {nullptr, false}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.gravado ? c.gravado : "sem entrada");
        // The old window is destroyed before the file is written; the side is read while the new
        // one is being built, so a change in the file needs a new window to be seen.
        m_Principal.reset();
        if (c.gravado)
            GravaIni(ArquivoEstacao::Caminho(), ArquivoEstacao::SECAO_GERAL, ArquivoEstacao::LADO_PAINEL,
                     QString::fromLatin1(c.gravado));
        m_Principal = std::make_unique<TFrmPrincipal>();
        EXPECT_EQ(m_Principal->PainelEsquerda(), c.esquerda);
    }
    // The last row left the panel on the right, so this one trigger moves it to the left. The menu
    // text then offers the opposite side.
    m_Principal->PpMnLadoPainel->trigger();
    EXPECT_TRUE(m_Principal->PainelEsquerda());
    EXPECT_EQ(LeIni(ArquivoEstacao::Caminho(), ArquivoEstacao::SECAO_GERAL, ArquivoEstacao::LADO_PAINEL, QString()),
              QStringLiteral("ESQUERDO"));
    EXPECT_EQ(m_Principal->PpMnLadoPainel->text(), QStringLiteral("Painel no lado direito"));
    // Building the window once more proves that the side came back from the file and not from
    // memory.
    m_Principal.reset();
    m_Principal = std::make_unique<TFrmPrincipal>();
    EXPECT_TRUE(m_Principal->PainelEsquerda());
}

TEST_F(TInicioPrincipal, UmaVersaoMaisNovaRegistradaEncerraOPrograma)
{
    const QString exe = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    // The module is registered under the name of the running test program, in upper case, and
    // module 9 links that name to the version row below.
    Sql("INSERT INTO UC_MODULOS (UC_IDMODULO, NOMEEXECUTAVEL) VALUES (9, '" + exe.toUpper() + "')");
    Sql("INSERT INTO UC_VERSAO (ID_VERSAO, UC_IDMODULO, VERSAO) VALUES (1, 9, '99.0.0.0')");
    m_Principal->FormShow();
    EXPECT_EQ(m_Terminos, 1);
    // The startup ends at the version check, before the point where the timer is started.
    EXPECT_FALSE(m_Principal->TmrNotificacoes->isActive());
    ASSERT_FALSE(Gravador().mensagens.isEmpty());
    EXPECT_TRUE(Gravador().mensagens.last().texto.contains(QStringLiteral("Nova versão: 99.0.0.0")))
        << Gravador().mensagens.last().texto.toStdString();
    EXPECT_TRUE(LinhasLog().contains("Acesso ao sistema: FrmPrincipal.FormShow (Existe atualização de versão)"));
}

}  // namespace
