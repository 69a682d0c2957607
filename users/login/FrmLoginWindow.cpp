/*
 * Runs the login dialog: its pages, the station file behind them, and the support menu. The
 * constructor builds three outer pages (access, connection list, connection editor), and the
 * access page nests the password and fingerprint pages. Each show reloads the station file through
 * CarregarConexoes, which also refreshes the screen after a connection is chosen, saved or
 * deleted. The active connection lives in the client section as a copy of one numbered profile, so
 * choosing or editing a profile rewrites that copy. The editor depends on m_Marca and
 * gv_SecaoGravar, set by the button that opened it.
 */
#include "users/login/FrmLoginWindow.h"

#include "core/system/ArquivoEstacao.h"
#include "core/system/ArquivoIni.h"
#include "core/system/Mensagem.h"
#include "core/system/PastaPrograma.h"
#include "users/login/CaixaSenha.h"
#include "users/login/FimPrograma.h"
#include "users/login/SuporteRemoto.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCursor>
#include <QDateTime>
#include <QDesktopServices>
#include <QMenu>
#include <QUrl>
#include <QDate>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QProgressBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTableWidget>
#include <QVBoxLayout>

#include <climits>

namespace AE = ArquivoEstacao;

namespace {

// The parent owns the new widget, so nothing here deletes one. The object name lets the widget be
// found by name.
template <class T>
T* Cria(QWidget* p_Pai, const char* p_Nome)
{
    auto* w = new T(p_Pai);
    w->setObjectName(QString::fromLatin1(p_Nome));
    return w;
}

QPushButton* Botao(QWidget* p_Pai, const char* p_Nome, const QString& p_Texto)
{
    auto* b = Cria<QPushButton>(p_Pai, p_Nome);
    b->setText(p_Texto);
    // Buttons in a QDialog are auto-default unless told otherwise, and Enter in a text field would
    // then press one. Here Enter moves the focus instead, in eventFilter.
    b->setAutoDefault(false);
    return b;
}

QLabel* Rotulo(QWidget* p_Pai, const char* p_Nome, const QString& p_Texto)
{
    auto* l = Cria<QLabel>(p_Pai, p_Nome);
    l->setText(p_Texto);
    return l;
}

// The profile sections a new one may take: [CLIENTE0] to [CLIENTE99].
constexpr int ULTIMA_SECAO = AE::MAX_PERFIS - 1;

}  // namespace

// The window flags keep the title bar but leave out the close button.
TfrmLoginWindow::TfrmLoginWindow(QWidget* p_Parent)
    : QDialog(p_Parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("frmLoginWindow"));
    setWindowTitle(QStringLiteral("Login"));

    PgCntrlLogin = Cria<QStackedWidget>(this, "PgCntrlLogin");
    TbShtPgAcesso = Cria<QWidget>(PgCntrlLogin, "TbShtPgAcesso");
    TbShtPgConfigConexao = Cria<QWidget>(PgCntrlLogin, "TbShtPgConfigConexao");
    TbShtConfigClientServer = Cria<QWidget>(PgCntrlLogin, "TbShtConfigClientServer");
    PgCntrlLogin->addWidget(TbShtPgAcesso);
    PgCntrlLogin->addWidget(TbShtPgConfigConexao);
    PgCntrlLogin->addWidget(TbShtConfigClientServer);
    // The access page must be built before the support menu, because MontaMenuSuporte connects to
    // SpdBtnSuporteRemoto, which is created there.
    MontaPaginaAcesso();
    MontaPaginaConexoes();
    MontaPaginaEditor();
    MontaMenuSuporte();

    auto* barra = Cria<QStatusBar>(this, "StBrLogin");
    PainelData = Rotulo(barra, "PainelData", QString());
    PainelVersao = Rotulo(barra, "PainelVersao", QString());
    PainelProprietario = Rotulo(barra, "PainelProprietario", QString());
    barra->addWidget(PainelData, 1);
    barra->addWidget(PainelVersao);
    barra->addWidget(PainelProprietario);
    barra->setSizeGripEnabled(false);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(PgCntrlLogin);
    layout->addWidget(barra);
    // The dialog follows its layout's size hint and the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

TfrmLoginWindow::~TfrmLoginWindow() = default;

// The connection list, the user name and the status sit outside the inner stack, so they stay in
// place when the user switches between password and fingerprint.
void TfrmLoginWindow::MontaPaginaAcesso()
{
    QWidget* p = TbShtPgAcesso;
    PgCntrlAcesso = Cria<QStackedWidget>(p, "PgCntrlAcesso");
    TbShtLoginUserSenha = Cria<QWidget>(PgCntrlAcesso, "TbShtLoginUserSenha");
    TbShtLoginDigital = Cria<QWidget>(PgCntrlAcesso, "TbShtLoginDigital");
    PgCntrlAcesso->addWidget(TbShtLoginUserSenha);
    PgCntrlAcesso->addWidget(TbShtLoginDigital);

    QWidget* s = TbShtLoginUserSenha;
    EditSenha = Cria<QLineEdit>(s, "EditSenha");
    EditSenha->setEchoMode(QLineEdit::Password);
    EditSenha->setMaxLength(250);
    ForcaMinusculas(EditSenha);
    BtBtnEntrar = Botao(s, "BtBtnEntrar", QStringLiteral("Entrar"));
    BtBtnSairUS = Botao(s, "BtBtnSairUS", QStringLiteral("Sair"));
    LblEsqueceuSenha = Rotulo(s, "LblEsqueceuSenha", QStringLiteral("Esqueci minha senha"));
    // Starts hidden; the textChanged handler below shows it once a user name is typed, provided
    // EsqueceuSenhaAtivo is on.
    LblEsqueceuSenha->setVisible(false);
    LblEsqueceuSenha->setCursor(Qt::PointingHandCursor);
    LblAlternarParaBiometria =
        Rotulo(s, "LblAlternarParaBiometria", QStringLiteral("Alternar para login por biometria"));
    GgDownload = Cria<QProgressBar>(s, "GgDownload");
    // Stays hidden until ProgressoDownload shows it, and its visibility is what tells the other
    // methods that a download took place.
    GgDownload->setVisible(false);
    auto* ls = new QGridLayout(s);
    ls->addWidget(new QLabel(QStringLiteral("Senha:"), s), 0, 0);
    ls->addWidget(EditSenha, 0, 1, 1, 2);
    ls->addWidget(BtBtnEntrar, 1, 1);
    ls->addWidget(BtBtnSairUS, 1, 2);
    ls->addWidget(LblEsqueceuSenha, 2, 0, 1, 3);
    ls->addWidget(LblAlternarParaBiometria, 3, 0, 1, 3);
    ls->addWidget(GgDownload, 4, 0, 1, 3);

    QWidget* d = TbShtLoginDigital;
    BtBtnLerDigital = Botao(d, "BtBtnLerDigital", QStringLiteral("Ler Digital"));
    BtBtnSairDigital = Botao(d, "BtBtnSairDigital", QStringLiteral("Sair"));
    LblAlternarParaUsuarioSenha =
        Rotulo(d, "LblAlternarParaUsuarioSenha", QStringLiteral("Alternar para login por Usuário e Senha"));
    auto* ld = new QGridLayout(d);
    ld->addWidget(BtBtnLerDigital, 0, 0);
    ld->addWidget(BtBtnSairDigital, 0, 1);
    ld->addWidget(LblAlternarParaUsuarioSenha, 1, 0, 1, 2);

    CbBxServidor = Cria<QComboBox>(p, "CbBxServidor");
    CbBxServidor->setEditable(false);
    SpdBtnConfigura = Botao(p, "SpdBtnConfigura", QStringLiteral("Config."));
    SpdBtnConfigura->setToolTip(QStringLiteral("Configurar Conexões"));
    SpdBtnSuporteRemoto = Botao(p, "SpdBtnSuporteRemoto", QStringLiteral("Suporte"));
    SpdBtnSuporteRemoto->setToolTip(QStringLiteral("Suporte Remoto"));
    EditUsuario = Cria<QLineEdit>(p, "EditUsuario");
    EditUsuario->setMaxLength(30);
    EditUsuario->setToolTip(QStringLiteral("Digite seu nome de login"));
    ChkBxLembrarNomeLogin = Cria<QCheckBox>(p, "ChkBxLembrarNomeLogin");
    ChkBxLembrarNomeLogin->setText(QStringLiteral("Lembrar meu nome de Usuário"));
    StTxtTipoServidor = Rotulo(p, "StTxtTipoServidor", QString());
    LblStatus = Rotulo(p, "LblStatus", QString());

    auto* la = new QGridLayout(p);
    la->addWidget(new QLabel(QStringLiteral("Conexão:"), p), 0, 0);
    la->addWidget(CbBxServidor, 0, 1);
    la->addWidget(SpdBtnConfigura, 0, 2);
    la->addWidget(SpdBtnSuporteRemoto, 0, 3);
    la->addWidget(new QLabel(QStringLiteral("Usuário:"), p), 1, 0);
    la->addWidget(EditUsuario, 1, 1, 1, 3);
    la->addWidget(ChkBxLembrarNomeLogin, 2, 1, 1, 3);
    la->addWidget(PgCntrlAcesso, 3, 0, 1, 4);
    la->addWidget(StTxtTipoServidor, 4, 0, 1, 2);
    la->addWidget(LblStatus, 4, 2, 1, 2);

    connect(LblAlternarParaBiometria, &QLabel::linkActivated, this, [this] { AlternaPagina(false); });
    connect(LblAlternarParaUsuarioSenha, &QLabel::linkActivated, this, [this] { AlternaPagina(true); });
    // These labels hold plain text with no link in it, so their clicks and hover colours are
    // handled in eventFilter.
    for (QLabel* l : {LblAlternarParaBiometria, LblAlternarParaUsuarioSenha, LblEsqueceuSenha})
        l->installEventFilter(this);
    EditUsuario->installEventFilter(this);
    EditSenha->installEventFilter(this);
    connect(EditUsuario, &QLineEdit::textChanged, this, [this](const QString& p_Texto) {
        // Blanks do not count as a user name. The flag is read at each change, so switching
        // EsqueceuSenhaAtivo shows its effect at the next edit of the name.
        LblEsqueceuSenha->setVisible(EsqueceuSenhaAtivo && !p_Texto.trimmed().isEmpty());
    });
    for (QPushButton* b : {BtBtnSairUS, BtBtnSairDigital})
        connect(b, &QPushButton::clicked, this, [] { TerminaPrograma(); });
    // The activated signal comes from the user's choice only. CarregarConexoes, which this handler
    // calls, refills the same list in code; a signal for index changes would call the handler
    // again.
    connect(CbBxServidor, &QComboBox::activated, this, &TfrmLoginWindow::AtivaConexaoSelecionada);
    connect(SpdBtnConfigura, &QPushButton::clicked, this, &TfrmLoginWindow::ConfiguraClick);
}

// The grid is read-only and picks one whole row at a time, since the change and delete buttons
// work on the current row.
void TfrmLoginWindow::MontaPaginaConexoes()
{
    QWidget* p = TbShtPgConfigConexao;
    StrGdConexoes = Cria<QTableWidget>(p, "StrGdConexoes");
    StrGdConexoes->setColumnCount(4);
    StrGdConexoes->setHorizontalHeaderLabels(
        {QStringLiteral("Apelido"), QStringLiteral("Servidor"), QStringLiteral("Banco"), QStringLiteral("Seção")});
    // The hidden fourth column keeps each row's profile section number. Changing and deleting need
    // it because row numbers and section numbers differ once a profile has been removed.
    StrGdConexoes->setColumnHidden(3, true);
    StrGdConexoes->setColumnWidth(2, 190);
    StrGdConexoes->setSelectionBehavior(QAbstractItemView::SelectRows);
    StrGdConexoes->setSelectionMode(QAbstractItemView::SingleSelection);
    StrGdConexoes->setEditTriggers(QAbstractItemView::NoEditTriggers);
    StrGdConexoes->verticalHeader()->setVisible(false);
    BtBtnIncluirConexao = Botao(p, "BtBtnIncluirConexao", QStringLiteral("Incluir"));
    BtBtnAlterarConexao = Botao(p, "BtBtnAlterarConexao", QStringLiteral("Alterar"));
    BtBtnExcluirConexao = Botao(p, "BtBtnExcluirConexao", QStringLiteral("Excluir"));
    BtBtnVoltarSenha = Botao(p, "BtBtnVoltarSenha", QStringLiteral("Voltar"));
    ChkBxHabilitarLOG = Cria<QCheckBox>(p, "ChkBxHabilitarLOG");
    ChkBxHabilitarLOG->setText(QStringLiteral("Habilitar LOG"));

    auto* l = new QGridLayout(p);
    l->addWidget(StrGdConexoes, 0, 0, 1, 4);
    l->addWidget(BtBtnIncluirConexao, 1, 0);
    l->addWidget(BtBtnAlterarConexao, 1, 1);
    l->addWidget(BtBtnExcluirConexao, 1, 2);
    l->addWidget(BtBtnVoltarSenha, 1, 3);
    l->addWidget(ChkBxHabilitarLOG, 2, 0, 1, 4);

    connect(BtBtnIncluirConexao, &QPushButton::clicked, this, &TfrmLoginWindow::IncluirConexaoClick);
    connect(BtBtnAlterarConexao, &QPushButton::clicked, this, &TfrmLoginWindow::AlterarConexaoClick);
    connect(BtBtnExcluirConexao, &QPushButton::clicked, this, &TfrmLoginWindow::ExcluirConexaoClick);
    connect(BtBtnVoltarSenha, &QPushButton::clicked, this,
            [this] { PgCntrlLogin->setCurrentWidget(TbShtPgAcesso); });
    // The clicked signal ignores changes made in code, so loading the box's state does not write
    // the file back through HabilitarLogClick.
    connect(ChkBxHabilitarLOG, &QCheckBox::clicked, this, &TfrmLoginWindow::HabilitarLogClick);
}

void TfrmLoginWindow::MontaPaginaEditor()
{
    QWidget* p = TbShtConfigClientServer;
    auto* grupo = new QGroupBox(QStringLiteral("Configuração da nova Conexão"), p);
    EdtApelidoConexaoCS = Cria<QLineEdit>(grupo, "EdtApelidoConexaoCS");
    // textEdited reports typing but not setText, so this rewrite does not call itself. The cursor
    // is restored because setText moves it to the end, which would disturb typing in the middle of
    // the nickname.
    connect(EdtApelidoConexaoCS, &QLineEdit::textEdited, this, [this](const QString& p_Texto) {
        const int cursor = EdtApelidoConexaoCS->cursorPosition();
        EdtApelidoConexaoCS->setText(p_Texto.toUpper());
        EdtApelidoConexaoCS->setCursorPosition(cursor);
    });
    EdtNomeServidorBD = Cria<QLineEdit>(grupo, "EdtNomeServidorBD");
    EdtCaminhoBD = Cria<QLineEdit>(grupo, "EdtCaminhoBD");
    BtBtnVoltarConfig = Botao(grupo, "BtBtnVoltarConfig", QStringLiteral("Voltar"));
    BtBtnGravarConfig = Botao(grupo, "BtBtnGravarConfig", QStringLiteral("Gravar"));
    auto* l = new QGridLayout(grupo);
    l->addWidget(new QLabel(QStringLiteral("Apelido Conexão"), grupo), 0, 0);
    l->addWidget(EdtApelidoConexaoCS, 0, 1, 1, 2);
    l->addWidget(new QLabel(QStringLiteral("IP ou nome do Servidor de Banco de Dados"), grupo), 1, 0);
    l->addWidget(EdtNomeServidorBD, 1, 1, 1, 2);
    l->addWidget(new QLabel(QStringLiteral("Caminho e Nome do Banco de Dados"), grupo), 2, 0);
    l->addWidget(EdtCaminhoBD, 2, 1, 1, 2);
    l->addWidget(BtBtnVoltarConfig, 3, 1);
    l->addWidget(BtBtnGravarConfig, 3, 2);
    (new QVBoxLayout(p))->addWidget(grupo);
    connect(BtBtnVoltarConfig, &QPushButton::clicked, this, &TfrmLoginWindow::VoltarConfigClick);
    connect(BtBtnGravarConfig, &QPushButton::clicked, this, &TfrmLoginWindow::GravarConexaoClick);
}

TArquivoIni TfrmLoginWindow::Ini() const
{
    // Each call builds a new object on the station file's path, so the methods share the file and
    // not an object.
    return TArquivoIni(AE::Caminho());
}

bool TfrmLoginWindow::PaginaSenha() const
{
    return PgCntrlAcesso->currentWidget() == TbShtLoginUserSenha;
}

void TfrmLoginWindow::MostraStatus(const QString& p_Texto)
{
    LblStatus->setText(p_Texto);
    // Painted at once rather than at the next turn of the event loop, so the text shows even while
    // a long operation holds the thread.
    LblStatus->repaint();
}

void TfrmLoginWindow::AlternaPagina(bool p_Senha)
{
    PgCntrlAcesso->setCurrentWidget(p_Senha ? TbShtLoginUserSenha : TbShtLoginDigital);
}

// Runs at every show. The folder check and the server type label are done the first time only; the
// date, connections, user name and focus are set again each time.
void TfrmLoginWindow::showEvent(QShowEvent* p_Evento)
{
    QDialog::showEvent(p_Evento);
    if (!m_Ativado) {
        m_Ativado = true;
        StTxtTipoServidor->setText(QStringLiteral("CLIENTSERVER"));
        const QString pasta = PastaPrograma();
        // A single blank anywhere in the path is enough to end the program, for example a folder
        // called "Meu Sistema".
        if (pasta.contains(QLatin1Char(' '))) {
            CaixaMensagemSistema(QStringLiteral("A pasta de instalação do sistema\r\nnão pode conter espaços em "
                                                "branco.\r\n\r\n") +
                                     pasta + QStringLiteral("\r\n\r\nCorrija o nome da pasta e reinicie o sistema."),
                                 QStringLiteral("DUXOR"), MSG_INFORMACAO);
            TerminaPrograma();
            // Needed because TerminaPrograma returns when a replacement routine is installed; the
            // rest of the screen must not be loaded then.
            return;
        }
    }
    // A starting value that CarregarConexoes replaces with the one in the station file a few lines
    // below.
    gv_TipoLogin = AE::PADRAO_TIPO_LOGIN;
    PgCntrlLogin->setCurrentWidget(TbShtPgAcesso);
    AlternaPagina(true);
    const QLocale br(QLocale::Portuguese, QLocale::Brazil);
    PainelData->setText(br.toString(QDate::currentDate(), QStringLiteral("dddd, dd/MM/yyyy")));
    PainelProprietario->setText(TConfigSuporte::Le().proprietario + QString::number(QDate::currentDate().year()) + QLatin1Char('.'));
    // Must run before the next lines: it fills EditUsuario and gv_TipoLogin, on which the tick
    // box, the page and the focus depend.
    CarregarConexoes(true);
    ChkBxLembrarNomeLogin->setChecked(!EditUsuario->text().isEmpty());
    // Only the exact text BIOMETRIA opens the fingerprint page; any other value gives the password
    // page.
    AlternaPagina(gv_TipoLogin != QLatin1String("BIOMETRIA"));
    // The focus goes to the first thing still to be done: the user name if empty, otherwise the
    // password or the fingerprint button. The page must already be chosen, because PaginaSenha
    // looks at the current one.
    if (EditUsuario->text().isEmpty())
        EditUsuario->setFocus();
    else if (PaginaSenha())
        EditSenha->setFocus();
    else
        BtBtnLerDigital->setFocus();
    raise();
    activateWindow();
}

void TfrmLoginWindow::closeEvent(QCloseEvent* p_Evento)
{
    // PodeFechar can veto the closing. When none is installed, the window closes normally.
    if (PodeFechar && !PodeFechar()) {
        p_Evento->ignore();
        return;
    }
    QDialog::closeEvent(p_Evento);
}

void TfrmLoginWindow::reject()
{
    // Esc leaves the program, as the "Sair" buttons do.
    TerminaPrograma();
}

// Handles Enter in the two text boxes and the mouse on the three labels. Returning true stops the
// event there; whatever is not handled goes on to QDialog.
bool TfrmLoginWindow::eventFilter(QObject* p_Objeto, QEvent* p_Evento)
{
    if (p_Evento->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent*>(p_Evento)->key();
        if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
            if (p_Objeto == EditUsuario) {
                if (PaginaSenha())
                    EditSenha->setFocus();
                else
                    BtBtnLerDigital->setFocus();
                // The key is consumed so that it does not travel on to the dialog after the focus
                // has moved.
                return true;
            }
            if (p_Objeto == EditSenha && PaginaSenha()) {
                // Enter in the password box does not submit: it moves to the next control in tab
                // order.
                focusNextChild();
                return true;
            }
        }
    } else if (auto* l = qobject_cast<QLabel*>(p_Objeto)) {
        // Acts on the release of the button, not the press. The two switching labels consume the
        // event, while the forgotten password label emits linkActivated, so whoever is connected
        // to that signal reacts as to a link.
        if (p_Evento->type() == QEvent::MouseButtonRelease) {
            if (l == LblAlternarParaBiometria)
                AlternaPagina(false);
            else if (l == LblAlternarParaUsuarioSenha)
                AlternaPagina(true);
            else if (l == LblEsqueceuSenha)
                emit LblEsqueceuSenha->linkActivated(QString());
            return l != LblEsqueceuSenha;
        }
        if (l != LblEsqueceuSenha && p_Evento->type() == QEvent::Enter)
            l->setStyleSheet(QStringLiteral("color: #00FF00; text-decoration: underline;"));
        else if (l != LblEsqueceuSenha && p_Evento->type() == QEvent::Leave)
            l->setStyleSheet(QStringLiteral("color: white;"));
    }
    return QDialog::eventFilter(p_Objeto, p_Evento);
}

// Reads the station file into the access page. Pass true to replace the user name with the
// remembered one; refreshes after a connection change pass false, so what the user has already
// typed stays.
void TfrmLoginWindow::CarregarConexoes(bool p_PreencheUsuario)
{
    const QSignalBlocker bloqueio(ChkBxHabilitarLOG);
    TArquivoIni ini = Ini();
    const QString ativo = ini.LeTexto(AE::SECAO_CLIENTE, AE::APELIDO);
    if (p_PreencheUsuario)
        EditUsuario->setText(ini.LeTexto(AE::SECAO_CLIENTE, AE::NOME_LOGIN).trimmed());

    // Logging stays on only if the file says "S" and RegraLogAtivo accepts the saved date against
    // today. Otherwise the box is cleared and "N" is written back, so an expired setting is
    // switched off in the file as well.
    bool log = ini.LeTexto(AE::SECAO_GERAL, AE::LOG_ATIVO).trimmed() == QLatin1String("S");
    if (log)
        log = AE::RegraLogAtivo(QStringLiteral("S"),
                                ini.LeTexto(AE::SECAO_GERAL, AE::DATA_LOG_ATIVO, AE::PADRAO_DATA_LOG_ATIVO),
                                QDate::currentDate());
    ChkBxHabilitarLOG->setChecked(log);
    // A missing file is left missing: the login reports it.
    if (!log && ini.Existe())
        ini.GravaTexto(AE::SECAO_GERAL, AE::LOG_ATIVO, QStringLiteral("N"));

    // The list and o_PosicaoSecao are cleared and filled together, because position i in one must
    // describe position i in the other.
    CbBxServidor->clear();
    o_PosicaoSecao.clear();
    // Every section number is tried, since deleted profiles leave gaps. With profiles 0, 3 and 7,
    // the list has positions 0 to 2 and position 1 leads to section 3.
    for (int n = 0; n < AE::MAX_PERFIS; ++n) {
        const QString apelido = ini.LeTexto(AE::SecaoPerfil(n), AE::APELIDO).trimmed();
        if (apelido.isEmpty())
            continue;
        CbBxServidor->addItem(apelido);
        o_PosicaoSecao << QString::number(n);
        // The active profile is recognised by its nickname. If two profiles share it, the later
        // section ends up selected.
        if (apelido == ativo)
            CbBxServidor->setCurrentIndex(CbBxServidor->count() - 1);
    }
    gv_TipoLogin = ini.LeTexto(AE::SECAO_GERAL, AE::TIPO_LOGIN, AE::PADRAO_TIPO_LOGIN);
}

// Makes the chosen profile active by copying its nickname, server and database into the client
// section. The login name is not copied, so the remembered user stays. An index outside the list
// changes nothing in the file and just reloads the page.
void TfrmLoginWindow::AtivaConexaoSelecionada(int p_Indice)
{
    if (p_Indice >= 0 && p_Indice < o_PosicaoSecao.size()) {
        TArquivoIni ini = Ini();
        const QString secao = AE::SecaoPerfil(o_PosicaoSecao[p_Indice].toInt());
        for (const QString& chave : {AE::APELIDO, AE::SERVIDOR, AE::BANCO})
            ini.GravaTexto(AE::SECAO_CLIENTE, chave, ini.LeTexto(secao, chave));
    }
    CarregarConexoes(false);
}

// Rebuilds the grid from the file and notes the highest section in use, which GravarConexaoClick
// needs to number a new profile.
void TfrmLoginWindow::CarregaGrade()
{
    TArquivoIni ini = Ini();
    StrGdConexoes->setRowCount(0);
    gv_ContadorSecoes = 0;
    for (int n = 0; n < AE::MAX_PERFIS; ++n) {
        const QString secao = AE::SecaoPerfil(n);
        const QString apelido = ini.LeTexto(secao, AE::APELIDO).trimmed();
        if (apelido.isEmpty())
            continue;
        const int linha = StrGdConexoes->rowCount();
        StrGdConexoes->insertRow(linha);
        const QStringList valores = {apelido, ini.LeTexto(secao, AE::SERVIDOR), ini.LeTexto(secao, AE::BANCO),
                                     QString::number(n)};
        for (int c = 0; c < valores.size(); ++c)
            StrGdConexoes->setItem(linha, c, new QTableWidgetItem(valores[c]));
        // Holds the last section number found, not a count: sections 1, 2 and 5 leave 5 here with
        // three rows. It is 0 both for no profile and for section 0 alone, so the row count is
        // what tells those two apart.
        gv_ContadorSecoes = n;
    }
    if (StrGdConexoes->rowCount() > 0)
        StrGdConexoes->selectRow(0);
}

void TfrmLoginWindow::ConfiguraClick()
{
    // Read again at each opening, so the grid shows profiles saved or deleted since the last
    // visit.
    CarregaGrade();
    PgCntrlLogin->setCurrentWidget(TbShtPgConfigConexao);
    StrGdConexoes->setFocus();
}

void TfrmLoginWindow::IncluirConexaoClick()
{
    // Mark 1 means a new connection, 2 a change to an existing one and 0 that the editor is
    // closed. The section of a new profile is not chosen here but when it is saved.
    m_Marca = 1;
    EdtApelidoConexaoCS->clear();
    EdtNomeServidorBD->clear();
    PgCntrlLogin->setCurrentWidget(TbShtConfigClientServer);
}

void TfrmLoginWindow::AlterarConexaoClick()
{
    const int linha = StrGdConexoes->currentRow();
    // No current row, as with an empty grid, leaves the page as it is.
    if (linha < 0)
        return;
    m_Marca = 2;
    EdtApelidoConexaoCS->setText(StrGdConexoes->item(linha, 0)->text());
    EdtNomeServidorBD->setText(StrGdConexoes->item(linha, 1)->text());
    EdtCaminhoBD->setText(StrGdConexoes->item(linha, 2)->text());
    // Taken from the hidden column, so saving writes back to the same section even when the row
    // number differs.
    gv_SecaoGravar = StrGdConexoes->item(linha, 3)->text().toInt();
    PgCntrlLogin->setCurrentWidget(TbShtConfigClientServer);
}

void TfrmLoginWindow::VoltarConfigClick()
{
    // Nothing is written on the way back; text left in the boxes is dropped or replaced when the
    // editor is opened for a change.
    m_Marca = 0;
    PgCntrlLogin->setCurrentWidget(TbShtPgConfigConexao);
}

// Three refusals come before the deletion: no row chosen, the last remaining profile, and the
// active one. That way the client section keeps matching a listed profile.
void TfrmLoginWindow::ExcluirConexaoClick()
{
    const int linha = StrGdConexoes->currentRow();
    if (linha < 0)
        return;
    if (StrGdConexoes->rowCount() == 1) {
        CaixaMensagemSistema(QStringLiteral("Não pode ser excluída a única conexão existente."),
                             QStringLiteral("DUXOR"), MSG_INFORMACAO);
        return;
    }
    // Compared by nickname, so a second profile with the active one's nickname is refused too.
    if (StrGdConexoes->item(linha, 0)->text() == CbBxServidor->currentText()) {
        CaixaMensagemSistema(QStringLiteral("Não pode ser excluída a conexão ativa."), QStringLiteral("DUXOR"),
                             MSG_INFORMACAO);
        return;
    }
    // The other profiles keep their numbers, which leaves a gap that the readers skip. The grid is
    // not refreshed here because ConfiguraClick rebuilds it.
    Ini().ApagaSecao(AE::SecaoPerfil(StrGdConexoes->item(linha, 3)->text().toInt()));
    CarregarConexoes(false);
    PgCntrlLogin->setCurrentWidget(TbShtPgAcesso);
}

// Validates the three fields, picks the sections to write, saves and returns to the access page.
// Nothing reaches the file until all checks have passed.
void TfrmLoginWindow::GravarConexaoClick()
{
    // Shows the reason and puts the cursor in the field at fault; the editor stays open with its
    // text, and m_Marca keeps its value for the next try.
    const auto recusa = [](const QString& p_Texto, QLineEdit* p_Campo) {
        CaixaMensagemSistema(p_Texto, QStringLiteral("ZWX"), MSG_INFORMACAO);
        p_Campo->setFocus();
    };
    const QString apelido = EdtApelidoConexaoCS->text().trimmed();
    if (apelido.isEmpty())
        return recusa(QStringLiteral("Deve ser informado um Apelido para a conexão."), EdtApelidoConexaoCS);
    if (EdtNomeServidorBD->text().trimmed().isEmpty())
        return recusa(QStringLiteral("Deve ser informado o IP ou o nome do Servidor de Banco de Dados."),
                      EdtNomeServidorBD);
    if (EdtCaminhoBD->text().trimmed().isEmpty())
        return recusa(QStringLiteral("Deve ser informado o caminho e o nome do Banco de Dados."), EdtCaminhoBD);

    const bool incluindo = m_Marca == 1;
    // Relies on the grid filled by ConfiguraClick, the way into this editor. With no profile yet,
    // the new one must also become the active connection.
    const bool semPerfis = StrGdConexoes->rowCount() == 0;
    QStringList secoes;
    if (incluindo && !semPerfis) {
        // Sections past the last one read are never listed: the profile would be lost.
        if (gv_ContadorSecoes >= ULTIMA_SECAO)
            return recusa(QStringLiteral("Limite de %1 conexões atingido.\r\nExclua uma conexão antes de incluir "
                                         "outra.")
                              .arg(AE::MAX_PERFIS),
                          EdtApelidoConexaoCS);
        // One past the highest section, so gaps are not reused: with 1, 2 and 5 taken the new
        // profile gets 6. Only its own section is written, and the active connection does not
        // change.
        gv_SecaoGravar = gv_ContadorSecoes + 1;
        secoes << AE::SecaoPerfil(gv_SecaoGravar);
    } else if (incluindo) {
        // The very first profile goes to section number 1 and to the client section, which makes
        // it active at once.
        secoes << AE::SECAO_CLIENTE << AE::SecaoPerfil(1);
    } else {
        // A changed profile is written to its own section and to the client section, so editing a
        // connection also makes it the active one.
        secoes << AE::SECAO_CLIENTE << AE::SecaoPerfil(gv_SecaoGravar);
    }

    TArquivoIni ini = Ini();
    // The remembered user name is copied into each section written, so a new or changed profile
    // carries it too.
    const QString nomeLogin = ini.LeTexto(AE::SECAO_CLIENTE, AE::NOME_LOGIN);
    for (const QString& secao : secoes) {
        ini.GravaTexto(secao, AE::APELIDO, apelido);
        ini.GravaTexto(secao, AE::SERVIDOR, EdtNomeServidorBD->text().trimmed());
        ini.GravaTexto(secao, AE::BANCO, EdtCaminhoBD->text().trimmed());
        ini.GravaTexto(secao, AE::NOME_LOGIN, nomeLogin);
    }
    m_Marca = 0;
    // Rebuilds the connection list with the new nickname while leaving the typed user name alone.
    CarregarConexoes(false);
    PgCntrlLogin->setCurrentWidget(TbShtPgAcesso);
}

// The date is saved only when logging is switched on, since CarregarConexoes weighs it against the
// current day. Switching off leaves the old date in the file.
void TfrmLoginWindow::HabilitarLogClick()
{
    TArquivoIni ini = Ini();
    const bool ligado = ChkBxHabilitarLOG->isChecked();
    ini.GravaTexto(AE::SECAO_GERAL, AE::LOG_ATIVO, ligado ? QStringLiteral("S") : QStringLiteral("N"));
    if (ligado)
        ini.GravaTexto(AE::SECAO_GERAL, AE::DATA_LOG_ATIVO, QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")));
}

// With the box unticked an empty name is stored, which erases the one remembered before. At the
// next show the field is then empty and the box comes up unticked.
void TfrmLoginWindow::GravaNomeLogin()
{
    Ini().GravaTexto(AE::SECAO_CLIENTE, AE::NOME_LOGIN,
                     ChkBxLembrarNomeLogin->isChecked() ? EditUsuario->text() : QString());
}

void TfrmLoginWindow::MontaMenuSuporte()
{
    PopupMenuSuporte = new QMenu(this);
    PopupMenuSuporte->setObjectName(QStringLiteral("PopupMenuSuporte"));
    const auto item = [this](const char* p_Nome, const QString& p_Texto) {
        QAction* a = PopupMenuSuporte->addAction(p_Texto);
        a->setObjectName(QString::fromLatin1(p_Nome));
        return a;
    };
    MnSuporteRemoto = item("MnSuporteRemoto", QStringLiteral("Suporte Remoto QUORVANTE - TeamViewer"));
    PopupMenuSuporte->addSeparator();
    MnNovidades = item("MnNovidades", QStringLiteral("Novidades do Sistema"));
    // The item's caption is the support site from the configuration, read once while the menu is
    // built; the click reads the configuration again.
    MnSiteSuporte = item("MnSiteSuporte", TConfigSuporte::Le().siteSuporte);
    PopupMenuSuporte->addSeparator();
    MnIBExpert = item("MnIBExpert", QStringLiteral("IBExpert"));
    connect(MnSuporteRemoto, &QAction::triggered, this, &TfrmLoginWindow::SuporteRemotoClick);
    connect(MnNovidades, &QAction::triggered, this, &TfrmLoginWindow::NovidadesClick);
    connect(MnSiteSuporte, &QAction::triggered, this, &TfrmLoginWindow::SiteSuporteClick);
    connect(MnIBExpert, &QAction::triggered, this, &TfrmLoginWindow::IBExpertClick);
    // popup returns at once and opens the menu at the mouse position, so the button's handler does
    // not wait for a choice.
    connect(SpdBtnSuporteRemoto, &QPushButton::clicked, this, [this] { PopupMenuSuporte->popup(QCursor::pos()); });
}

// Called repeatedly while a download runs. The hidden bar marks the first call, which starts the
// clock and narrows the status label.
void TfrmLoginWindow::ProgressoDownload(qint64 p_Recebidos, qint64 p_Total)
{
    if (!GgDownload->isVisible()) {
        m_InicioDownload = QDateTime::currentMSecsSinceEpoch();
        GgDownload->setValue(0);
        GgDownload->setVisible(true);
        LblStatus->setFixedWidth(214);
    }
    // An unknown size arrives as zero or less and leaves the maximum as it was. Sizes are capped
    // at INT_MAX because the bar counts in int.
    if (p_Total > 0)
        GgDownload->setMaximum(int(qMin<qint64>(p_Total, INT_MAX)));
    // The speed is the average since the start, not the current rate: 512000 bytes after 2 seconds
    // show 250.00 KB/s. A call within the first millisecond skips it, as the elapsed time would be
    // a zero divisor.
    const double segundos = double(QDateTime::currentMSecsSinceEpoch() - m_InicioDownload) / 1000.0;
    if (segundos > 0)
        MostraStatus(QString::number(double(p_Recebidos) / 1024.0 / segundos, 'f', 2) + QStringLiteral(" KB/s"));
    GgDownload->setValue(int(qMin<qint64>(p_Recebidos, INT_MAX)));
    // Lets the window repaint during the download, while clicks and keys are held back so that no
    // other button can start work in the middle of it.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void TfrmLoginWindow::SuporteRemotoClick()
{
    const auto resultado = ::SuporteRemoto(TConfigSuporte::Le(),
                                           [this](qint64 r, qint64 t) { ProgressoDownload(r, t); });
    // A visible bar means the progress routine was called, so the label gets its width back and a
    // closing text. Without a download the status is left alone.
    if (GgDownload->isVisible()) {
        LblStatus->setFixedWidth(332);
        MostraStatus(QStringLiteral("Transferência concluída"));
    }
    // Any result other than a failure asks the window to close, and that request goes through
    // PodeFechar in closeEvent.
    if (resultado != TResultadoSuporte::Falhou)
        close();  // refused while nobody is logged
}

void TfrmLoginWindow::IBExpertClick()
{
    // Stricter than the remote support item: the window is asked to close only when the tool was
    // actually started.
    if (::FerramentaBanco(TConfigSuporte::Le(), [this](qint64 r, qint64 t) { ProgressoDownload(r, t); }) ==
        TResultadoSuporte::Iniciada)
        close();
}

void TfrmLoginWindow::NovidadesClick()
{
    // The address depends on the configuration and on the program's folder; an empty one is
    // explained to the user instead of opening the browser.
    const QString endereco = EnderecoNovidades(TConfigSuporte::Le(), PastaPrograma());
    if (endereco.isEmpty()) {
        CaixaMensagemSistema(QStringLiteral("Link de novidades não disponível para este sistema."),
                             QStringLiteral("DUXOR"), MSG_INFORMACAO);
        return;
    }
    QDesktopServices::openUrl(QUrl(endereco));
}

void TfrmLoginWindow::SiteSuporteClick()
{
    const QString site = TConfigSuporte::Le().siteSuporte;
    // Without a configured site the click does nothing and shows no message, unlike the news item.
    if (!site.isEmpty())
        QDesktopServices::openUrl(QUrl(site));
}
