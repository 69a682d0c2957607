/*
 * Builds the system settings window: a menu of five buttons beside a page control with a blank
 * page and one page per subject. A menu button opens its page through AbrePagina, which locks the
 * menu, and then fills the controls with the current values. Cancelar, or a Gravar that gets past
 * its checks, ends in FimOperacao, which unlocks the menu and goes back to the blank page. The
 * values kept in TInfoConexao are renewed only after a successful write. The form's tag, read at
 * the first show, can limit the window to a single subject.
 */
#include "documents/configuracoes/FrmConfigSistema.h"

#include "core/state/CatalogoConfiguracoes.h"
#include "core/state/InfoConexao.h"
#include "core/system/ArquivosPastas.h"
#include "core/system/Impressoras.h"
#include "core/system/Mensagem.h"
#include "core/widgets/CriaComponente.h"
#include "core/widgets/Janelas.h"
#include "core/widgets/RegistroFormularios.h"
#include "documents/ged/ScanDoc.h"
#include "registers/configuracoes/ConfiguracaoCTR.h"
#include "registers/configuracoes/Parametro_SistemaCTR.h"
#include "shell/cadastro/GanchosCadastro.h"
#include "shell/controls/QZ_TextEdit.h"
#include "shell/controls/QZ_ValidadorNum.h"
#include "shell/forms/TituloFormulario.h"
#include "shell/principal/FechaAba.h"
#include "shell/principal/FrmPrincipal.h"
#include "shell/principal/RotuloRolante.h"
#include "users/control/UserControl.h"
#include "users/rights/UCControls.h"

#include <QAction>
#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

namespace CC = CatalogoConfiguracoes;

namespace {

// Starts and ends with a slash, so a host or drive goes directly before it and a folder name
// directly after it.
const QString PASTA_DUXOR = QStringLiteral("/DUXOR/ZIDAZUZO/");

// A button with its object name and caption.
QRadioButton* Item(QWidget* p_Pai, const char* p_Nome, const QString& p_Texto)
{
    auto* b = CriaComponente<QRadioButton>(p_Pai, p_Nome);
    b->setText(p_Texto);
    return b;
}

QWidget* NovaPagina(QTabWidget* p_Paginas, const char* p_Nome)
{
    // Created without a parent because addTab takes ownership. The object name doubles as the tab
    // caption.
    auto* p = new QWidget;
    p->setObjectName(QString::fromLatin1(p_Nome));
    p_Paginas->addTab(p, QString::fromLatin1(p_Nome));
    return p;
}

// A group of radio items numbered from 0.
QButtonGroup* Itens(QGroupBox* p_Grupo, const QList<QRadioButton*>& p_Itens)
{
    // The ids follow the list order and are what checkedId() returns later, -1 when nothing is
    // checked. The handlers compare these numbers, so reordering a list changes what gets saved.
    auto* grupo = new QButtonGroup(p_Grupo);
    auto* l = new QVBoxLayout(p_Grupo);
    for (int i = 0; i < p_Itens.size(); ++i) {
        grupo->addButton(p_Itens[i], i);
        l->addWidget(p_Itens[i]);
    }
    return grupo;
}

// A page's "Gravar" and "Cancelar" side by side.
QHBoxLayout* Botoes(QPushButton* p_Gravar, QPushButton* p_Cancelar)
{
    // The layout has no parent yet; the page layout it is added to takes it over. The leading
    // stretch pushes both buttons to the right.
    auto* l = new QHBoxLayout;
    l->addStretch(1);
    l->addWidget(p_Gravar);
    l->addWidget(p_Cancelar);
    return l;
}

// Shows the success message only when all went well; on false the caller must leave its in-memory
// values as they are. The rows are not moved from here, so they live until the caller's vector
// ends.
bool GravaLinhas(std::vector<std::unique_ptr<TConfiguracaoCTR>>&& p_Linhas)
{
    if (!TConfiguracaoCTR::GravaConfiguracoes(p_Linhas))
        return false;
    ExibeMensagem(15, QStringLiteral("Dados gravados com sucesso."), MSG_INFORMACAO);
    return true;
}

// The margin as the workstation stores it: a number with "," for decimals.
QString TextoMargem(Currency p_Margem)
{
    // The pattern drops trailing zeros, together with the point when no decimals remain: "12.5000"
    // becomes "12.5" and then "12,5", while "10.0000" becomes "10". It counts on the text having
    // decimals, since a bare "10" would be cut to "1".
    return p_Margem.TextoSql(4)
        .remove(QRegularExpression(QStringLiteral("\\.?0+$")))
        .replace(QLatin1Char('.'), QLatin1Char(','));
}

}  // namespace

TFrmConfigSistema::TFrmConfigSistema(QWidget* p_Pai)
    : QWidget(p_Pai)
{
    // ActnVerPermissoesExecute passes this name and the title to the permissions viewer, so
    // changing either changes what that viewer is asked for.
    setObjectName(QStringLiteral("FrmConfigSistema"));
    setWindowTitle(QStringLiteral("Configurações do Sistema"));

    const TTituloFormulario titulo = CriaTituloFormulario(this, QStringLiteral("CONFIGURAÇÕES DO SISTEMA"));
    ActnVerPermissoes = titulo.VerPermissoes;
    LblTitulo = titulo.Titulo;

    PnlMenu = CriaComponente<QWidget>(this, "PnlMenu");
    BtBtnImpressoras = CriaBotao(PnlMenu, "BtBtnImpressoras", QStringLiteral("Impressoras"));
    BtBtnFormularios = CriaBotao(PnlMenu, "BtBtnFormularios", QStringLiteral("Formulários"));
    BtBtnMensagens = CriaBotao(PnlMenu, "BtBtnMensagens", QStringLiteral("Mensagens"));
    BtBtnScanner = CriaBotao(PnlMenu, "BtBtnScanner", QStringLiteral("Scanner"));
    BtBtnServidor = CriaBotao(PnlMenu, "BtBtnServidor", QStringLiteral("Servidor"));
    auto* lm = new QVBoxLayout(PnlMenu);
    // BotoesMenu() reads the member pointers, so all five buttons must exist by now. Its order is
    // also the order on screen.
    for (QPushButton* b : BotoesMenu())
        lm->addWidget(b);
    lm->addStretch(1);

    PgCntrlConfig = CriaComponente<QTabWidget>(this, "PgCntrlConfig");
    TbShtBranco = NovaPagina(PgCntrlConfig, "TbShtBranco");
    TbShtImpressorasCartorio = NovaPagina(PgCntrlConfig, "TbShtImpressorasCartorio");
    TbShtFormularios = NovaPagina(PgCntrlConfig, "TbShtFormularios");
    TbShtMensagens = NovaPagina(PgCntrlConfig, "TbShtMensagens");
    TbShtScanner = NovaPagina(PgCntrlConfig, "TbShtScanner");
    TbShtServidor = NovaPagina(PgCntrlConfig, "TbShtServidor");
    // Collects the Cancelar button of each page, so that one loop further down can connect them
    // all to the same slot.
    QList<QPushButton*> cancelar;
    const auto botaoCancelar = [&cancelar](QWidget* p_Pagina, const char* p_Nome) {
        auto* b = CriaBotao(p_Pagina, p_Nome, QStringLiteral("Cancelar"));
        cancelar << b;
        return b;
    };

    // Printers.
    {
        auto* grupo = new QGroupBox(QStringLiteral(" Impressoras a serem utilizadas por este terminal "),
                                    TbShtImpressorasCartorio);
        auto* g = new QGridLayout(grupo);
        const std::vector<CC::TTipoImpressora>& tipos = CC::TiposImpressora();
        // One row per catalogue entry. The names count from 1 (CbxCart1, CbxCart2 and so on)
        // because Impressora() finds the combos by that number, and the tooltip carries the
        // entry's key, which loading and saving read back. Changing the tooltip would therefore
        // change which setting is read and written.
        for (int i = 0; i < int(tipos.size()); ++i) {
            auto* combo = new QComboBox(grupo);
            combo->setObjectName(QStringLiteral("CbxCart%1").arg(i + 1));
            combo->setToolTip(tipos[i].parametro);
            g->addWidget(new QLabel(tipos[i].rotulo, grupo), i, 0);
            g->addWidget(combo, i, 1);
            // The left margin edit exists only if the catalogue has a "Caixa" entry. Loading and
            // saving the printers use it without a null check, so that entry has to stay.
            if (tipos[i].parametro == QLatin1String("Caixa")) {
                QZ_ValidadorNum_MargemEsquerdaCaixa =
                    CriaComponente<TQZ_ValidadorNum>(grupo, "QZ_ValidadorNum_MargemEsquerdaCaixa");
                QZ_ValidadorNum_MargemEsquerdaCaixa->SetNumero_Negativo(negNAO);
                g->addWidget(new QLabel(QStringLiteral("Margem Esquerda"), grupo), i, 2);
                g->addWidget(QZ_ValidadorNum_MargemEsquerdaCaixa, i, 3);
            }
        }
        BtBtnGravarImpressorasCartorio = CriaBotao(
            TbShtImpressorasCartorio, "BtBtnGravarImpressorasCartorio", QStringLiteral("Gravar"));
        auto* l = new QVBoxLayout(TbShtImpressorasCartorio);
        l->addWidget(grupo);
        l->addLayout(Botoes(BtBtnGravarImpressorasCartorio, botaoCancelar(TbShtImpressorasCartorio,
                                                                          "BtBtnCancelarImpCartorio")));
        l->addStretch(1);
    }
    // Forms.
    {
        auto* grupo = new QGroupBox(QStringLiteral(" Formulários - Configuração Padrão "), TbShtFormularios);
        SpnEdtMaxFormularios = CriaComponente<QSpinBox>(grupo, "SpnEdtMaxFormularios");
        // The range also limits what is loaded: a stored maximum of 5 would show as 3.
        SpnEdtMaxFormularios->setRange(1, 3);
        SpnEdtMaxFormularios->setValue(3);
        auto* linha = new QHBoxLayout;
        linha->addWidget(new QLabel(QStringLiteral(" Permitir que um mesmo formulário seja aberto no máximo até"), grupo));
        linha->addWidget(SpnEdtMaxFormularios);
        linha->addWidget(new QLabel(QStringLiteral("vezes."), grupo));
        linha->addStretch(1);
        auto* acao = new QGroupBox(
            QStringLiteral("Se um formulário estiver aberto, ao tentar abrir novamente o mesmo formulário:"), grupo);
        acao->setObjectName(QStringLiteral("RdGrpAcaoFormulario"));
        RdBtnPerguntar = Item(acao, "RdBtnPerguntar",
                                            QStringLiteral("Perguntar se deseja ir para o formulário já aberto"));
        RdBtnAbrir = Item(acao, "RdBtnAbrir",
                                        QStringLiteral(" Abrir o outro formulário sem fazer nenhuma pergunta"));
        // Id 0 asks first and id 1 opens directly; BtBtnGravarFormularioClick depends on this
        // order.
        m_Acoes = Itens(acao, {RdBtnPerguntar, RdBtnAbrir});
        auto* lg = new QVBoxLayout(grupo);
        lg->addLayout(linha);
        lg->addWidget(acao);
        BtBtnGravarFormulario =
            CriaBotao(TbShtFormularios, "BtBtnGravarFormulario", QStringLiteral("Gravar"));
        auto* l = new QVBoxLayout(TbShtFormularios);
        l->addWidget(grupo);
        l->addLayout(Botoes(BtBtnGravarFormulario, botaoCancelar(TbShtFormularios, "BtBtnCancelarFormulario")));
        l->addStretch(1);
    }
    // Messages.
    {
        auto* grupo = new QGroupBox(QStringLiteral(" Mensagem rodapé "), TbShtMensagens);
        EdtMensagemRodape = CriaComponente<QLineEdit>(grupo, "EdtMensagemRodape");
        (new QVBoxLayout(grupo))->addWidget(EdtMensagemRodape);
        BtBtnGravarMensagens =
            CriaBotao(TbShtMensagens, "BtBtnGravarMensagens", QStringLiteral("Gravar"));
        auto* l = new QVBoxLayout(TbShtMensagens);
        l->addWidget(grupo);
        l->addLayout(Botoes(BtBtnGravarMensagens, botaoCancelar(TbShtMensagens, "BtBtnCancelarMensagens")));
        l->addStretch(1);
    }
    // Scanner.
    {
        auto* grupo = new QGroupBox(QStringLiteral(" Scanner "), TbShtScanner);
        EdtNomeScanner = CriaComponente<QLineEdit>(grupo, "EdtNomeScanner");
        // Read-only because the name is meant to come from the device selection, not from typing.
        EdtNomeScanner->setReadOnly(true);
        auto* setup = new QGroupBox(QStringLiteral(" Mostrar Setup ao scannear documento?"), grupo);
        setup->setObjectName(QStringLiteral("cxRdGrpScanner_MostraSetup"));
        RdBtnSetupSim = Item(setup, "RdBtnSetupSim", QStringLiteral("Sim"));
        RdBtnSetupNao = Item(setup, "RdBtnSetupNao", QStringLiteral("Não"));
        // The id is the stored value, so "Sim" is saved as 0 and "Não" as 1, the reverse of the
        // usual yes and no numbers.
        m_Setup = Itens(setup, {RdBtnSetupSim, RdBtnSetupNao});
        BtBtnSelecionarScanner =
            CriaBotao(grupo, "BtBtnSelecionarScanner", QStringLiteral(" Selecionar Scanner"));
        auto* g = new QGridLayout(grupo);
        g->addWidget(new QLabel(QStringLiteral(" Nome"), grupo), 0, 0);
        g->addWidget(EdtNomeScanner, 0, 1);
        g->addWidget(BtBtnSelecionarScanner, 0, 2);
        g->addWidget(setup, 1, 0, 1, 3);
        BtBtnGravarScanner =
            CriaBotao(TbShtScanner, "BtBtnGravarScanner", QStringLiteral("Gravar"));
        auto* l = new QVBoxLayout(TbShtScanner);
        l->addWidget(grupo);
        l->addLayout(Botoes(BtBtnGravarScanner, botaoCancelar(TbShtScanner, "BtBtnCancelarScanner")));
        l->addStretch(1);
    }
    // Templates server.
    {
        auto* grupo = new QGroupBox(QStringLiteral(" Servidor de Arquivos de Modelos "), TbShtServidor);
        auto* opcao = new QGroupBox(QStringLiteral("Este computador acessa a pasta Modelos em:"), grupo);
        opcao->setObjectName(QStringLiteral("RdGrpOpcaoServidor"));
        RdBtnServidorNome = Item(opcao, "RdBtnServidorNome",
                                               QStringLiteral("Servidor: pelo NOME do Servidor"));
        RdBtnServidorIP =
            Item(opcao, "RdBtnServidorIP", QStringLiteral("Servidor: pelo IP do Servidor"));
        RdBtnMaquinaLocal = Item(opcao, "RdBtnMaquinaLocal", QStringLiteral("Máquina Local"));
        // The ids are 0 for the name, 1 for the IP and 2 for the local machine.
        // CaminhoPastaModelos and BtnGravarServidorClick both branch on them.
        m_Servidor = Itens(opcao, {RdBtnServidorNome, RdBtnServidorIP, RdBtnMaquinaLocal});
        LblCaminhoPastaModelos = CriaComponente<QLabel>(grupo, "LblCaminhoPastaModelos");
        QZ_TxtEdtNomeServidor = CriaComponente<TQZ_TextEdit>(grupo, "QZ_TxtEdtNomeServidor");
        QZ_TxtEdtNomeServidor->DefineCharCase(ecUpperCase);
        QZ_TxtEdtNomeServidor->setMaxLength(150);
        QZ_TxtEdtNomeServidor->QZ_Label()->setText(QStringLiteral(" Nome"));
        QZ_TxtEdtIPServidor = CriaComponente<TQZ_TextEdit>(grupo, "QZ_TxtEdtIPServidor");
        QZ_TxtEdtIPServidor->DefineCharCase(ecUpperCase);
        QZ_TxtEdtIPServidor->QZ_Label()->setText(QStringLiteral(" IP"));
        auto* g = new QVBoxLayout(grupo);
        g->setSpacing(22);  // room for the labels above the edits
        g->addWidget(opcao);
        g->addWidget(LblCaminhoPastaModelos);
        g->addWidget(QZ_TxtEdtNomeServidor);
        g->addWidget(QZ_TxtEdtIPServidor);
        BtnGravarServidor = CriaBotao(TbShtServidor, "BtnGravarServidor", QStringLiteral("Gravar"));
        auto* l = new QVBoxLayout(TbShtServidor);
        l->addWidget(grupo);
        l->addLayout(Botoes(BtnGravarServidor, botaoCancelar(TbShtServidor, "BtnCancelarServidor")));
        l->addStretch(1);
    }

    auto* corpo = new QHBoxLayout;
    corpo->addWidget(PnlMenu);
    corpo->addWidget(PgCntrlConfig, 1);
    auto* raiz = new QVBoxLayout(this);
    raiz->addLayout(titulo.Layout);
    raiz->addLayout(corpo, 1);

    UCControls = new TUCControls(this);
    UCControls->setObjectName(QStringLiteral("UCControls"));
    UCControls->SetGroupName(QStringLiteral("Configurações do Sistema"));

    connect(BtBtnImpressoras, &QPushButton::clicked, this, &TFrmConfigSistema::BtBtnImpressorasClick);
    connect(BtBtnFormularios, &QPushButton::clicked, this, &TFrmConfigSistema::BtBtnFormulariosClick);
    connect(BtBtnMensagens, &QPushButton::clicked, this, &TFrmConfigSistema::BtBtnMensagensClick);
    connect(BtBtnScanner, &QPushButton::clicked, this, &TFrmConfigSistema::BtBtnScannerClick);
    connect(BtBtnServidor, &QPushButton::clicked, this, &TFrmConfigSistema::BtBtnServidorClick);
    connect(BtBtnGravarImpressorasCartorio, &QPushButton::clicked, this,
            &TFrmConfigSistema::BtBtnGravarImpressorasCartorioClick);
    connect(BtBtnGravarFormulario, &QPushButton::clicked, this, &TFrmConfigSistema::BtBtnGravarFormularioClick);
    connect(BtBtnGravarMensagens, &QPushButton::clicked, this, &TFrmConfigSistema::BtBtnGravarMensagensClick);
    connect(BtBtnGravarScanner, &QPushButton::clicked, this, &TFrmConfigSistema::BtBtnGravarScannerClick);
    connect(BtnGravarServidor, &QPushButton::clicked, this, &TFrmConfigSistema::BtnGravarServidorClick);
    // Cancelling is the same for every page, since nothing has been written at that point; the
    // slot only closes the operation.
    for (QPushButton* b : cancelar)
        connect(b, &QPushButton::clicked, this, &TFrmConfigSistema::BtBtnCancelarImpCartorioClick);
    connect(BtBtnSelecionarScanner, &QPushButton::clicked, this, &TFrmConfigSistema::BtBtnSelecionarScannerClick);
    // idClicked fires for user clicks and not for setChecked(), so code that checks a radio itself
    // has to refresh the path label on its own. The two textChanged connections below keep the
    // path in step with typing.
    connect(m_Servidor, &QButtonGroup::idClicked, this, &TFrmConfigSistema::RdGrpOpcaoServidorClick);
    connect(QZ_TxtEdtNomeServidor, &QLineEdit::textChanged, this, &TFrmConfigSistema::RdGrpOpcaoServidorClick);
    connect(QZ_TxtEdtIPServidor, &QLineEdit::textChanged, this, &TFrmConfigSistema::RdGrpOpcaoServidorClick);
    connect(ActnVerPermissoes, &QAction::triggered, this, &TFrmConfigSistema::ActnVerPermissoesExecute);
    // Comes last because it works on the page control and the blank page created above.
    FormCreate();
}

void TFrmConfigSistema::Registra()
{
    RegistraClasseFormulario<TFrmConfigSistema>(QStringLiteral("TFrmConfigSistema"));
}

QList<QPushButton*> TFrmConfigSistema::BotoesMenu() const
{
    // The single list of menu buttons: layout, locking, hiding and unlocking all loop over it. A
    // new menu button has to be added here to take part in them.
    return {BtBtnImpressoras, BtBtnFormularios, BtBtnMensagens, BtBtnScanner, BtBtnServidor};
}

QComboBox* TFrmConfigSistema::Impressora(int p_Numero) const
{
    // Gives null when no combo has that number. The callers use the result unchecked, so p_Numero
    // must lie between 1 and the number of combos built in the constructor.
    return findChild<QComboBox*>(gv_NomeComponenteImpressoras + QString::number(p_Numero));
}

void TFrmConfigSistema::FormCreate()
{
    // Upper limit of the loops that load and save the printers. The catalogue must supply at least
    // this many types, because Impressora() would return null for a missing one.
    gv_QuantidadeImpressoras = 11;
    // Must match the prefix given to the combos in the constructor.
    gv_NomeComponenteImpressoras = QStringLiteral("CbxCart");
    OcultaAbasPageControl(PgCntrlConfig);
    PgCntrlConfig->setCurrentWidget(TbShtBranco);
}

void TFrmConfigSistema::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    // Qt sends a show event each time the widget becomes visible again. The flag keeps FormShow to
    // the first one, so returning to the window does not reopen a page over the user's edits.
    if (!m_Mostrado) {
        m_Mostrado = true;
        FormShow();
    }
}

// Opens a single page directly when the tag asks for it. This waits for the first show rather than
// the constructor, so the creator has time to set the tag. With any other tag the whole menu stays
// available.
void TFrmConfigSistema::FormShow()
{
    QPushButton* botao = nullptr;
    switch (Tag(this)) {
    case FORM_IMPRESSORAS: botao = BtBtnImpressoras; break;
    case FORM_SCANNER: botao = BtBtnScanner; break;
    case FORM_SERVIDOR_MODELOS: botao = BtBtnServidor; break;
    default: return;
    }
    // The click must come before the buttons are disabled, since click() does nothing on a
    // disabled button. It runs the same slot as a user click, so the page is filled as well.
    botao->click();
    for (QPushButton* b : BotoesMenu()) {
        b->hide();
        b->setEnabled(false);
    }
}

void TFrmConfigSistema::AbrePagina(QPushButton*, QWidget* p_Pagina)
{
    // The menu stays locked while a page is open, so the user leaves it by Gravar or Cancelar and
    // cannot switch subjects halfway through an edit.
    LimpaBufferTeclado();
    for (QPushButton* b : BotoesMenu())
        b->setEnabled(false);
    PgCntrlConfig->setCurrentWidget(p_Pagina);
}

// Common end of saving and cancelling. With a button given, only that one stays visible; with null
// the visibility is left as it was, so buttons hidden by FormShow remain hidden. All buttons are
// enabled again in both cases.
void TFrmConfigSistema::FimOperacao(QPushButton* p_BotaoVisivel)
{
    for (QPushButton* b : BotoesMenu()) {
        b->setEnabled(true);
        if (p_BotaoVisivel)
            b->setVisible(b == p_BotaoVisivel);
    }
    PgCntrlConfig->setCurrentWidget(TbShtBranco);
    // Runs after the menu and the blank page are restored, so it is the last step on the form.
    FechaAbaAtual(this);
}

void TFrmConfigSistema::BtBtnCancelarImpCartorioClick()
{
    const int numero = Tag(this);
    // Windows opened for printers or for the scanner get just their own button back. Any other tag
    // gives null, which leaves the visibility alone.
    QPushButton* visivel = numero == FORM_IMPRESSORAS ? BtBtnImpressoras
                           : numero == FORM_SCANNER   ? BtBtnScanner
                                                      : nullptr;
    FimOperacao(visivel);
}

// ---- Printers ----

void TFrmConfigSistema::BtBtnImpressorasClick()
{
    // The page is opened before the load, and the combos are refilled on every opening, so changes
    // dropped by Cancelar do not come back.
    AbrePagina(BtBtnImpressoras, TbShtImpressorasCartorio);
    CarregaImpressoras();
}

void TFrmConfigSistema::CarregaImpressoras()
{
    const QStringList instaladas = ListaImpressoras();
    for (int i = 1; i <= gv_QuantidadeImpressoras; ++i) {
        QComboBox* combo = Impressora(i);
        combo->clear();
        combo->addItems(instaladas);
        combo->addItem(CC::NAO_UTILIZADO);
        // An empty setting selects the last item, NAO_UTILIZADO: with three printers installed it
        // sits at index 3 of 4 items. A saved name that is not in the list makes findText() return
        // -1, which clears the selection.
        const QString guardada = TConfiguracaoCTR::LeConfiguracao(CC::Impressora(combo->toolTip()));
        // A printer no longer installed leaves no choice.
        combo->setCurrentIndex(guardada.isEmpty() ? combo->count() - 1 : combo->findText(guardada));
    }
    // A margin that is missing or cannot be read as a number falls back to the default Currency
    // value.
    Currency margem;
    if (!Currency::DeTexto(TConfiguracaoCTR::LeConfiguracao(CC::MARGEM_ESQ_CAIXA), margem))
        margem = Currency();
    QZ_ValidadorNum_MargemEsquerdaCaixa->setText(TextoMargem(margem));
}

void TFrmConfigSistema::BtBtnGravarImpressorasCartorioClick()
{
    std::vector<std::unique_ptr<TConfiguracaoCTR>> linhas;
    // Builds one row per combo, with the key taken from the tooltip. A combo without a choice
    // gives an empty text, which CarregaImpressoras treats as NAO_UTILIZADO.
    for (int i = 1; i <= gv_QuantidadeImpressoras; ++i) {
        const QComboBox* combo = Impressora(i);
        linhas.push_back(TConfiguracaoCTR::DoCatalogo(CC::Impressora(combo->toolTip()), combo->currentText()));
    }
    // Goes through TextoMargem again so that the saved text has the same form as the loaded one:
    // comma decimals and no trailing zeros.
    linhas.push_back(TConfiguracaoCTR::DoCatalogo(
        CC::MARGEM_ESQ_CAIXA, TextoMargem(QZ_ValidadorNum_MargemEsquerdaCaixa->GetValueAsCurrency())));
    // The printers in memory are reloaded only once the rows are written. The operation ends
    // either way, so a failed save also leaves the page.
    if (GravaLinhas(std::move(linhas)))
        TInfoConexao::GetImpressoras();
    FimOperacao(BtBtnImpressoras);
}

// ---- Forms ----

void TFrmConfigSistema::BtBtnFormulariosClick()
{
    AbrePagina(BtBtnFormularios, TbShtFormularios);
    // The values come from memory and not from the database, which is why a successful save has to
    // update TInfoConexao too. Any action text other than "Perguntar" selects RdBtnAbrir.
    SpnEdtMaxFormularios->setValue(TInfoConexao::MaxFormularios);
    (TInfoConexao::AcaoNovoFormularioPadrao == QLatin1String("Perguntar") ? RdBtnPerguntar : RdBtnAbrir)
        ->setChecked(true);
}

void TFrmConfigSistema::BtBtnGravarFormularioClick()
{
    const int maximo = SpnEdtMaxFormularios->value();
    const QString acao = m_Acoes->checkedId() == 0 ? QStringLiteral("Perguntar") : QStringLiteral("Abrir");
    // One parameter row holds both settings, the maximum in CAMPO_INT and the action in CAMPO_VAR,
    // so they are changed together.
    const bool gravou = TParametro_SistemaCTR::AtualizaParametro(CC::MAXIMO_ABAS.idParametro,
                                                                [&](TParametro_SistemaCTR& p) {
                                                                    p.CAMPO_INT = maximo;
                                                                    p.CAMPO_VAR = acao;
                                                                });
    // Memory follows the database: after a failed update the running program keeps its former
    // limit and action.
    if (gravou) {
        ExibeMensagem(15, QStringLiteral("Dados gravados com sucesso."), MSG_INFORMACAO);
        TInfoConexao::MaxFormularios = maximo;
        TInfoConexao::AcaoNovoFormularioPadrao = acao;
    }
    FimOperacao(nullptr);
}

// ---- Messages ----

void TFrmConfigSistema::BtBtnMensagensClick()
{
    AbrePagina(BtBtnMensagens, TbShtMensagens);
    EdtMensagemRodape->setText(TConfiguracaoCTR::LeConfiguracao(CC::MENSAGEM_RODAPE));
    EdtMensagemRodape->setFocus();
}

void TFrmConfigSistema::BtBtnGravarMensagensClick()
{
    const QString texto = EdtMensagemRodape->text();
    std::vector<std::unique_ptr<TConfiguracaoCTR>> linhas;
    linhas.push_back(TConfiguracaoCTR::DoCatalogo(CC::MENSAGEM_RODAPE, texto));
    // The footer on the main window changes at once, but only if the write succeeded and a main
    // window exists.
    if (GravaLinhas(std::move(linhas)))
        if (TFrmPrincipal* principal = FrmPrincipal())
            principal->JvBhvrLblMensagem->setText(texto);
    FimOperacao(nullptr);
}

// ---- Scanner ----

void TFrmConfigSistema::BtBtnScannerClick()
{
    AbrePagina(BtBtnScanner, TbShtScanner);
    EdtNomeScanner->setText(TConfiguracaoCTR::LeConfiguracao(CC::NOME_SCANNER));
    // toInt() gives 0 for an empty or non-numeric setting, so "Sim" is the default and only a
    // stored 1 selects "Não".
    const int setup = TConfiguracaoCTR::LeConfiguracao(CC::SETUP_SCANNER).toInt();
    (setup == 1 ? RdBtnSetupNao : RdBtnSetupSim)->setChecked(true);
    BtBtnScanner->setFocus();
}

void TFrmConfigSistema::BtBtnSelecionarScannerClick()
{
    TScanDoc scanner;
    // Checked first, so that the selection is not started on a computer without a scanner.
    if (!scanner.ScannerConfigurado()) {
        ExibeMensagem(0, QStringLiteral("Nenhum Scanner instalado neste computador."), MSG_INFORMACAO);
        return;
    }
    // If the user cancels the selection, the name shown before stays. The new name is only put in
    // the edit here; BtBtnGravarScannerClick stores it.
    if (scanner.SelecionaScanner())
        EdtNomeScanner->setText(TScanDoc::NomeDispositivo);
}

void TFrmConfigSistema::BtBtnGravarScannerClick()
{
    std::vector<std::unique_ptr<TConfiguracaoCTR>> linhas;
    linhas.push_back(TConfiguracaoCTR::DoCatalogo(CC::NOME_SCANNER, EdtNomeScanner->text()));
    // checkedId() is -1 with nothing checked; max() turns that into 0, the id of "Sim".
    linhas.push_back(TConfiguracaoCTR::DoCatalogo(CC::SETUP_SCANNER, QString::number(std::max(0, m_Setup->checkedId()))));
    GravaLinhas(std::move(linhas));
    FimOperacao(nullptr);
}

// ---- Templates server ----

int TFrmConfigSistema::ItemServidor() const
{
    // With nothing checked this gives 0, access by server name, so callers only meet 0, 1 or 2.
    return std::max(0, m_Servidor->checkedId());
}

void TFrmConfigSistema::BtBtnServidorClick()
{
    AbrePagina(BtBtnServidor, TbShtServidor);
    QZ_TxtEdtNomeServidor->setText(TConfiguracaoCTR::LeConfiguracao(CC::NOME_SERVIDOR));
    QZ_TxtEdtIPServidor->setText(TConfiguracaoCTR::LeConfiguracao(CC::IP_SERVIDOR));
    // "LOCAL" and "IP" are matched exactly; an empty or different value falls to access by name,
    // the same default as in ItemServidor().
    const QString acesso = TConfiguracaoCTR::LeConfiguracao(CC::ACESSO_SERVIDOR);
    (acesso == QLatin1String("LOCAL") ? RdBtnMaquinaLocal
     : acesso == QLatin1String("IP")  ? RdBtnServidorIP
                                      : RdBtnServidorNome)
        ->setChecked(true);
    // Needed because setChecked() does not trigger idClicked, and the texts were set before the
    // radio, when the label could still follow the previous option.
    RdGrpOpcaoServidorClick();
    QZ_TxtEdtNomeServidor->setFocus();
}

QString TFrmConfigSistema::CaminhoPastaModelos() const
{
    // Builds the path shown to the user; saving puts its own together. With option 0 and the name
    // " SRV " the trimmed result is \\SRV\DUXOR\ZIDAZUZO\MODELOS.
    switch (ItemServidor()) {
    case 1: return QStringLiteral("\\\\") + QZ_TxtEdtIPServidor->text().trimmed() + QStringLiteral("\\DUXOR\\ZIDAZUZO\\MODELOS");
    case 2:
        // A drive letter where the program's path has one; from the root otherwise.
        return UnidadeDoCaminho(TInfoConexao::PastaExecutavel) + PASTA_DUXOR + QStringLiteral("MODELOS");
    default:
        return QStringLiteral("\\\\") + QZ_TxtEdtNomeServidor->text().trimmed() + QStringLiteral("\\DUXOR\\ZIDAZUZO\\MODELOS");
    }
}

void TFrmConfigSistema::RdGrpOpcaoServidorClick()
{
    LblCaminhoPastaModelos->setText(CaminhoPastaModelos());
}

// Saves the access settings and the office's folder in one script. Name and IP are both required
// whichever option is chosen, even for the local machine. A failed check returns before
// FimOperacao, so the page stays open with what was typed.
void TFrmConfigSistema::BtnGravarServidorClick()
{
    const QString nome = QZ_TxtEdtNomeServidor->text().trimmed();
    const QString ip = QZ_TxtEdtIPServidor->text().trimmed();
    if (nome.isEmpty()) {
        ExibeMensagem(0, QStringLiteral("Informe o Nome do Servidor"), MSG_INFORMACAO);
        QZ_TxtEdtNomeServidor->setFocus();
        return;
    }
    if (ip.isEmpty()) {
        ExibeMensagem(0, QStringLiteral("Informe o IP do Servidor"), MSG_INFORMACAO);
        QZ_TxtEdtIPServidor->setFocus();
        return;
    }
    const int item = ItemServidor();
    const QString acesso = item == 2 ? QStringLiteral("LOCAL") : item == 1 ? QStringLiteral("IP") : QStringLiteral("NOME");
    // This workstation's own system folder, which depends on the chosen option: name "SRV" with
    // option 0 gives \\SRV/DUXOR/ZIDAZUZO/. It goes only into TInfoConexao, after the commit.
    const QString pasta = item == 2   ? UnidadeDoCaminho(TInfoConexao::PastaExecutavel) + PASTA_DUXOR
                          : item == 1 ? QStringLiteral("\\\\") + ip + PASTA_DUXOR
                                      : QStringLiteral("\\\\") + nome + PASTA_DUXOR;
    std::vector<std::unique_ptr<TConfiguracaoCTR>> linhas;
    linhas.push_back(TConfiguracaoCTR::DoCatalogo(CC::ACESSO_SERVIDOR, acesso));
    linhas.push_back(TConfiguracaoCTR::DoCatalogo(CC::NOME_SERVIDOR, QZ_TxtEdtNomeServidor->text()));
    linhas.push_back(TConfiguracaoCTR::DoCatalogo(CC::IP_SERVIDOR, QZ_TxtEdtIPServidor->text()));

    // The rows and the server folder of the office commit together.
    TModel::InicializaScript();
    // Stays true while each step succeeds. The && skips the remaining rows after the first
    // failure, and a false value stops the script from being run.
    bool montou = true;
    for (const auto& l : linhas)
        montou = montou && TConfiguracaoCTR::AdicionaSubstituicao(*l);
    // Row 8 belongs to the database's initial data: when it is missing nothing is updated.
    auto parametro = TParametro_SistemaCTR::CarregaObjeto(QString::number(CC::PASTA_MODELOS.idParametro));
    // A missing row is recognised by a different id, so CarregaObjeto has to return an object even
    // when it finds nothing. In that case montou stays true and the settings rows are still saved.
    if (montou && parametro->ID_PARAMETRO == CC::PASTA_MODELOS.idParametro) {
        // The copy is taken before CAMPO_VAR changes, so Atualizar receives both the loaded and
        // the new state.
        std::unique_ptr<TParametro_SistemaCTR> copia;
        TModel::CopyObject(*parametro, copia);
        // Uses the server name even when this computer works by IP or locally, because the row
        // serves the whole office and not one workstation. Unlike pasta, it has no slash at the
        // end.
        parametro->CAMPO_VAR = QStringLiteral("\\\\") + QZ_TxtEdtNomeServidor->text() + QStringLiteral("/DUXOR/ZIDAZUZO");
        montou = TModel::Atualizar(*parametro, copia.get());
    }
    // When a step failed, the script is reset so that statements already collected do not run with
    // a later save.
    if (!montou)
        TModel::InicializaScript();
    else if (TModel::GravaScriptNoBanco()) {
        // Set only after the commit, so the running program never points to a folder whose
        // settings were not saved.
        TInfoConexao::PastaSistema = pasta;
        ExibeMensagem(15, QStringLiteral("Dados gravados com sucesso."), MSG_INFORMACAO);
    }
    // Also reached when the save failed; the page closes and no success message has been shown.
    FimOperacao(nullptr);
}

void TFrmConfigSistema::ActnVerPermissoesExecute()
{
    // Guards against a direct call of the slot while the action is disabled.
    if (!ActnVerPermissoes->isEnabled())
        return;
    // Does nothing when no viewer is available. The object name and the title tell the viewer
    // which form is meant.
    if (IVisoresControle* visores = VisoresControle())
        visores->MostraFormPermissoes(objectName(), windowTitle());
}
