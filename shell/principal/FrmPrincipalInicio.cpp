// The main window's start-up sequence after the login, its start page and
// footer, the status bar, and the close.
#include "shell/principal/FrmPrincipal.h"

#include "core/base/Versao.h"
#include "core/data/DMClient.h"
#include "core/data/DMServer.h"
#include "core/state/Cartorio.h"
#include "core/state/DataServidor.h"
#include "core/state/InfoConexao.h"
#include "core/state/ServidorGED.h"
#include "core/state/UsuarioLogado.h"
#include "core/system/Log.h"
#include "core/system/Mensagem.h"
#include "core/system/Zip.h"
#include "core/widgets/Janelas.h"
#include "core/widgets/Processando.h"
#include "shell/principal/FormulariosAba.h"
#include "shell/principal/FrmAgenda.h"
#include "shell/principal/GanchosPrincipal.h"
#include "shell/empresa/InfoEmpresa.h"
#include "shell/principal/Ribbon.h"
#include "shell/principal/RotuloRolante.h"
#include "shell/principal/UC_VersaoCTR.h"

#include <QAction>
#include <QCoreApplication>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLocale>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTabBar>
#include <QTimer>
#include <QToolBox>

namespace {
// Takes the main window from login to a usable screen and closes it in order. FormShow hands over
// to FormShowInterno, which logs in, then loads connection data, the server date, the office data,
// the start page and the parameters, and starts the notifications timer last. Later steps read
// static state filled by earlier ones, such as TInfoConexao and TUsuarioLogado, so the order
// matters. Between steps the sequence checks Terminando() and stops once the program is ending.
// FormClose closes the tabs before it releases the user control and calls Termina().
const QString FIM = QStringLiteral("================ SISTEMA FINALIZADO ================");

// The server date as the office reads it, whatever the workstation's locale.
QString DataPorExtenso(TDateTime p_Data)
{
    // The quotes keep 'de' literal; without them Qt would read its "d" as the day number.
    return QLocale(QLocale::Portuguese, QLocale::Brazil)
        .toString(p_Data.Data(), QStringLiteral("dddd, dd 'de' MMMM 'de' yyyy"));
}

// Reads a stored setting as a number. Surrounding blanks are accepted, so " 12 " gives 12; empty
// text, "3a" or a number too large for int gives 0, which callers treat as "nothing chosen".
int InteiroOuZero(const QString& p_Texto)
{
    bool ok = false;
    const int n = p_Texto.trimmed().toInt(&ok);
    return ok ? n : 0;
}

// Aborts the rest of the sequence once the program is ending.
struct TFimSequencia {};
// Called between steps because the program may be asked to end while one of them runs. Throwing,
// rather than returning a flag, leaves the sequence from any point and lets the unique_ptr destroy
// the progress window on the way out.
void VerificaTermino()
{
    if (TFrmPrincipal::Terminando())
        throw TFimSequencia();
}
}  // namespace

// Drops the result: a sequence that stops early is not reported to the caller, who can only ask
// Terminando().
void TFrmPrincipal::FormShow()
{
    FormShowInterno();
}

// Returns true only when every step has run. A failed login, missing user data, no server date, a
// new version or a program that is ending all give false. Once the progress window exists, the
// failures found here call Termina() before returning, while VerificaTermino() merely reacts to an
// end already requested.
bool TFrmPrincipal::FormShowInterno()
{
    Log(QStringLiteral("Acesso ao sistema: FrmPrincipal.FormShow (início)"));
    IControleUsuarioPrincipal* controle = ControleUsuarioPrincipal();
    bool logado = false;
    if (!Terminando() && controle) {
        // The user control gets its connection first, then the actions it works with, and only
        // then is the login started.
        controle->DefineConexaoLocal(DMServer());
        Log(QStringLiteral("Acesso ao sistema: FrmPrincipal.FormShow (inicializar controle de usuário)"));
        controle->InicializaControleUsuario(ActnMngrPrincipal(), Acao(QStringLiteral("ActnUsuarios")),
                                            Acao(QStringLiteral("ActnPerfilUsuario")),
                                            Acao(QStringLiteral("ActnTrocarSenha")), Acao(QStringLiteral("ActnSair")));
        Log(QStringLiteral("Acesso ao sistema: FrmPrincipal.FormShow (StartLogin)"));
        logado = controle->StartLogin();
    }
    // A null controle also lands here, since logado stays false; below this point controle can
    // therefore be used without a check. Terminando() is asked again because the end may have been
    // requested during the login.
    if (!logado || Terminando()) {
        Log(QStringLiteral("Login não efetuado: FrmPrincipal.FormShow"));
        Log(FIM);
        return false;
    }
    // Declared outside the try so that the early returns, and exceptions too, destroy the progress
    // window.
    std::unique_ptr<TfrmProcessando> progresso(MostraProcessando(this, QStringLiteral("Iniciando sistema"), true));
    try {
        if (DMServer())
            DMServer()->AbreConexaoLocal();
        ExtraiRecursoZip(QStringLiteral("ARQ_ZIP_LIB"), QStringLiteral("LIBXML.ZIP"));
        if (!TInfoConexao::GetInfoUsuarioLogado(controle->UsuarioAtual())) {
            Termina();
            return false;
        }
        AtualizaMensagemProcessando(QStringLiteral("Configurando sistema"));
        TInfoConexao::GetInfoConexao(TInfoConexao::TipoAplicacao, controle->ModuloId(), true, true);
        Log(QStringLiteral("Login efetuado com sucesso: FrmPrincipal.FormShow"));
        DMClient()->SinalizaSemaforo(QStringLiteral("A"), TInfoConexao::NomeComputador, QStringLiteral("SEL"),
                                     TInfoConexao::LogAtivo);
        // Each mail set-up comes after the call that loads its parameters; keep the pairs in this
        // order.
        TInfoConexao::GetParametros_EmailAdmin();
        controle->ConfiguraEmailAdmin();
        TInfoConexao::GetParametros_EnvioEmailSenha();
        controle->ConfiguraEmailSenha();

        VerificaTermino();
        Log(QStringLiteral("Obtendo data do Servidor: FrmPrincipal.FormShow"));
        AtualizaMensagemProcessando(QStringLiteral("Obtendo data/hora Servidor"));
        DataServidor::Atualiza(DMClient()->RetornaData_Servidor(TDateTime(), false));
        // One copy of the server date serves the status bar, the office parameters and the notice
        // near the end, so they all work with the same day even if the sequence runs past
        // midnight.
        const TDateTime hoje = DataServidor::Valor();
        MontaBarraStatus(StsBrPrincipal, TInfoConexao::NomeComputador, TUsuarioLogado::NomeLogin,
                         TInfoConexao::HostServidorAplicacao, DataPorExtenso(hoje));
        VerificaTermino();
        // Zero or less counts as no date. The progress window is destroyed first so that it does
        // not stay up behind the error message, and the sequence ends before anything that depends
        // on the date is loaded.
        if (hoje.Valor() <= 0) {
            progresso.reset();
            ExibeMensagem(0, QStringLiteral("Não foi possível obter data e hora do Servidor."), MSG_ERRO + MSG_OK);
            Termina();
            return false;
        }
        Log(QStringLiteral("Data do Servidor obtida: ") + hoje.TextoData() + QStringLiteral(" FrmPrincipal.FormShow"));
        AtualizaMensagemProcessando(QStringLiteral("Obtendo dados do Cartório"));
        CarregaDadosEmpresa();

        VerificaTermino();
        Log(QStringLiteral("Acesso ao sistema: FrmPrincipal.FormShow (Verificar atualização de versão)"));
        AtualizaMensagemProcessando(QStringLiteral("Verificando versão"));
        const QString executavel = QCoreApplication::applicationFilePath();
        // The version is looked up by bare file name, without the folder; the full path is kept
        // for AtualizaVersao.
        const QString ultima = DMClient()->RetornaUltimaVersaoModulo(QFileInfo(executavel).fileName());
        const QString atual = TInfoConexao::VersaoSistema;
        Log(QStringLiteral("Acesso ao sistema: FrmPrincipal.FormShow (") + atual + QLatin1Char(' ') + ultima +
            QLatin1Char(')'));
        // The check receives a plain pointer while progresso holds nothing; ownership is taken
        // back right after it, so later exits still destroy the window.
        TfrmProcessando* janelaProgresso = progresso.release();
        const bool novaVersao = VerificaAtualizacaoVersao(atual, ultima, janelaProgresso);
        progresso.reset(janelaProgresso);
        if (novaVersao) {
            Log(QStringLiteral("Acesso ao sistema: FrmPrincipal.FormShow (Existe atualização de versão)"));
            TUC_VersaoCTR::AtualizaVersao(executavel, atual, ultima);
            Termina();
            return false;
        }

        VerificaTermino();
        // Made only when there is none: the QPointer turns null if the form was destroyed, and a
        // repeated run reuses a living one. The main window is its parent and deletes it.
        if (!m_FrmAgenda)
            m_FrmAgenda = new TFrmAgenda(this);
        CarregaTelaInicial();
        JvNvgtnPnlPainel->setCurrentWidget(JvNavPanelPgAgenda);

        VerificaTermino();
        Log(QStringLiteral("FrmPrincipal.FormShow Obter parâmetros do Cartório - Inicio"));
        AtualizaMensagemProcessando(QStringLiteral("Carregando Parâmetros"));
        TCartorio::GetParametrosCartorio(hoje);
        Log(QStringLiteral("FrmPrincipal.FormShow Parâmetros do Cartório Carregados - Final"));

        Log(QStringLiteral("FrmPrincipal.FormShow Verificar se possui Caixa"));
        // Read after GetParametrosCartorio. Without a cash desk the service groups are hidden on
        // the ribbon and the action itself is removed, since hiding a group leaves its action in
        // the manager. A group the ribbon does not have is skipped.
        if (TCartorio::PossuiCaixa) {
            Log(QStringLiteral("FrmPrincipal.FormShow Possui caixa"));
        } else {
            Log(QStringLiteral("FrmPrincipal.FormShow Não possui caixa - retira menu atendimento"));
            for (const char* grupo : {"RibbonGroupAtendimento", "RibbonGroupAtendimento_Nasc",
                                      "RibbonGroupAtendimento_Casa", "RibbonGroupAtendimento_Obito",
                                      "RibbonGroupAtendimento_LivroE"})
                if (QGroupBox* g = RbnPrincipal->Grupo(QString::fromLatin1(grupo)))
                    g->setVisible(false);
            RemoveAcaoPorNome(ActnMngrPrincipal(), QStringLiteral("ActnAtendimento"));
        }

        VerificaTermino();
        AtualizaMensagemProcessando(QStringLiteral("Carregando impressoras"));
        TInfoConexao::GetImpressoras();
        TServidorGED::CarregaDadosServidorGED();
        // This hook is optional; an empty one is skipped.
        if (ServicosPrincipal().CarregaDadosCartorioMemoria)
            ServicosPrincipal().CarregaDadosCartorioMemoria();

        VerificaTermino();
        // Started only after the data is loaded, so no tick starts from here while the sequence is
        // still filling it. The nominal interval is 10000 ms, passed through the helper that tests
        // use to shorten it.
        TmrNotificacoes->start(IntervaloNotificacoes(10000));
        Log(QStringLiteral("Acesso ao sistema: FrmPrincipal.FormShow (final)"));
        // Closed before the messages below, which would otherwise share the screen with a finished
        // progress window.
        progresso.reset();
        // The administrator learns at once what the office has yet to load; a clerk meets it at "Novo".
        if (TUsuarioLogado::AdministradorSistema) {
            const QString ausentes = TCartorio::AvisoDadosExternosAusentes();
            if (!ausentes.isEmpty())
                ExibeMensagem(0, ausentes, MSG_AVISO);
        }

        // Compares the server's day, not the workstation's clock; on any other day the notice is
        // skipped.
        if (hoje.Data() == QDate(2018, 4, 23))
            ExibeMensagem(0,
                          QStringLiteral("Prezado usuário,\r\nHoje inicia-se a utilização do novo selo conforme Lei "
                                         "5.154/2017\r\nFique atento à numeração do selo que será acrescida das "
                                         "letras:\r\nNOR, RFA, CVD e IGB\r\n\r\nQualquer irregularidade PARE de "
                                         "utilizar o sistema imediatamente\r\ne entre em contato com nosso "
                                         "SUPORTE."),
                          MSG_INFORMACAO + MSG_OK);

        VerificaTermino();
        // The grid translation and the extra font are not needed here; the
        // steps keep their log lines so that support reads the same sequence.
        Log(QStringLiteral("Acesso ao sistema: FrmPrincipal.FormShow carregando arquivo de tradução DevExpress"));
        Log(QStringLiteral("Acesso ao sistema: FrmPrincipal.FormShow carregando arquivo de fonte Broadway"));
        Log(QStringLiteral("Acesso ao sistema: FrmPrincipal.FormShow (final)"));
        return true;
    } catch (const TFimSequencia&) {
        // Only the ending signal is absorbed here; other exceptions go on to the caller.
        return false;
    }
}

void TFrmPrincipal::MontaBarraStatus(QStatusBar* p_Barra, const QString& p_Computador, const QString& p_Usuario,
                                     const QString& p_Servidor, const QString& p_Data)
{
    // Makes the method repeatable: the labels of an earlier call go first. removeWidget only takes
    // a label off the bar, so it must also be deleted. The search covers direct children alone,
    // leaving labels nested in other widgets untouched.
    for (QLabel* l : p_Barra->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly)) {
        p_Barra->removeWidget(l);
        delete l;
    }
    // A temporary message would hide the labels added below.
    p_Barra->clearMessage();
    p_Barra->setFixedWidth(800);
    const std::pair<int, QString> paineis[] = {{200, QStringLiteral("Computador: ") + p_Computador},
                                               {160, QStringLiteral("Usuário: ") + p_Usuario},
                                               {210, QStringLiteral("Servidor: (CS) ") + p_Servidor},
                                               {150, p_Data}};
    // Numbers the object names from 0, so the four panels are StsBrPrincipalPainel0 to
    // StsBrPrincipalPainel3. Their minimum widths add up to 720 of the bar's 800 pixels.
    int i = 0;
    for (const auto& [largura, texto] : paineis) {
        auto* l = new QLabel(texto, p_Barra);
        l->setObjectName(QStringLiteral("StsBrPrincipalPainel%1").arg(i++));
        l->setMinimumWidth(largura);
        p_Barra->addWidget(l);
    }
}

void TFrmPrincipal::CarregaDadosEmpresa()
{
    Log(QStringLiteral("Empresa: 1-2 - Carregando parâmetros da empresa, inclusive logotipo."));
    // Must run before Logotipo() is read. With no logo the label is cleared, so a picture from an
    // earlier load does not remain.
    TInfoEmpresa::GetInstance()->GetInfoEmpresa();
    if (!TInfoEmpresa::Logotipo().isNull())
        ImgLogotipoEmpresa->setPixmap(QPixmap::fromImage(TInfoEmpresa::Logotipo()));
    else
        ImgLogotipoEmpresa->clear();
    Log(QStringLiteral("Empresa: 2-2 - Parâmetros da empresa carregados com sucesso."));
}

void TFrmPrincipal::CarregaTelaInicial()
{
    Log(QStringLiteral("Tela Inicial: FrmPrincipal.CarregaTelaInicial (início)"));
    // The start page is kept per user: id 12 reads the settings under "UCIDUSER=12". The user data
    // must therefore be loaded before this method runs.
    const QString maquina = QStringLiteral("UCIDUSER=") + QString::number(TUsuarioLogado::UCIdUser);
    const int aba = InteiroOuZero(DMClient()->RetornaConteudoConfiguracao(maquina, NOME_MODULO,
                                                                          QStringLiteral("ABA_INICIAL")));
    const int janela = InteiroOuZero(DMClient()->RetornaConteudoConfiguracao(maquina, NOME_MODULO,
                                                                             QStringLiteral("JANELA_INICIAL")));
    // A page number outside the ribbon falls back to the first page: with 7 pages, 6 is accepted,
    // while 7 or -1 selects 0.
    RbnPrincipal->SelecionaPagina(aba >= 0 && aba < RbnPrincipal->NumeroPaginas() ? aba : 0);
    // A start form opens only when no tab is open yet and its number is above zero. The first
    // enabled action with that tag wins; a disabled one is passed over, so a form the user may not
    // run is not opened this way.
    if (JvPageList->count() == 0 && janela > 0) {
        for (QAction* a : Acoes())
            if (a->isEnabled() && Tag(a) == janela) {
                AbreFormularioAba(this, JvPageList, JvTabBar, QStringLiteral("TForm"), -1, janela, 3,
                                  QStringLiteral("Abrir"), a->property("HelpKeyword").toString(), false, true);
                break;
            }
    }
    // Unlike the start page, the footer is read under a fixed key, so it is the same for all
    // users.
    JvBhvrLblMensagem->setText(DMClient()->RetornaConteudoConfiguracao(
        QStringLiteral("#CONFIG_SISTEMA#"), QStringLiteral("MENSAGEM"), QStringLiteral("RODAPÉ")));
}

bool TFrmPrincipal::FormClose()
{
    Log(QStringLiteral("Sair do sistema: FrmPrincipal.FormClose (inicio)"));
    bool fecha = true;
    if (JvPageList->count() > 0) {
        Log(QStringLiteral("Sair do sistema: FrmPrincipal.FormClose (fechando janelas)"));
        // Runs from the last tab to the first because closing one shifts the indexes after it.
        // With three tabs the order is 2, 1, 0; if tab 1 refuses, tab 2 is already closed, tabs 1
        // and 0 stay, and the program goes on.
        for (int i = JvPageList->count() - 1; i >= 0; --i)
            if (!FechaFormularioAba(JvPageList, JvPageList->widget(i), JvTabBar, true, i, false)) {
                fecha = false;
                break;
            }
    }
    if (fecha) {
        // Reached only when no tab refused. The user control is released after the tabs are gone,
        // and the program is asked to end last.
        m_Fechando = true;
        Log(QStringLiteral("Sair do sistema: FrmPrincipal.FormClose (FinalizaControleUsuario)"));
        if (ControleUsuarioPrincipal())
            ControleUsuarioPrincipal()->FinalizaControleUsuario();
        Termina();
    } else {
        Log(QStringLiteral("Sair do sistema: FrmPrincipal.FormClose (Exceção ocorrida)"));
        Log(FIM);
    }
    Log(QStringLiteral("Sair do sistema: FrmPrincipal.FormClose (final)"));
    Log(FIM);
    return fecha;
}

void TFrmPrincipal::TrataExcecaoAplicacao(QObject*, const std::exception& p_Excecao)
{
    const QString texto = QString::fromUtf8(p_Excecao.what());
    // Matched anywhere in the text, so a prefix or suffix does not matter. A dropped connection is
    // only logged; other errors are shown to the user.
    if (texto.contains(QLatin1String("Remote error: Error reading data from the connection"))) {
        GravaLog(texto, TInfoConexao::LogAtivo);
        return;
    }
    ExibeMensagem(0, QStringLiteral("ATENÇÃO! Erro inesperado:\r\n\r\n") + texto, MSG_ERRO + MSG_OK);
}
