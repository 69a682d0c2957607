/*
 * Lets a user choose the button style, start tab, start window, behaviour for a form already open
 * and phonetic search, and stores them under that user's id. The constructor builds the widgets
 * and ends by loading the current values with the combo and check-box handlers off. From then on
 * each start combo and its opt-out box are kept in step: picking an item unticks the box, and
 * ticking the box clears the combo. Saving writes five rows together and updates the values in
 * memory only if that succeeds.
 */
#include "registers/configuracoes/FrmConfigPessoal.h"

#include "core/state/CatalogoConfiguracoes.h"
#include "core/state/InfoConexao.h"
#include "core/state/UsuarioLogado.h"
#include "core/system/Mensagem.h"
#include "core/widgets/CriaComponente.h"
#include "core/widgets/Janelas.h"
#include "core/widgets/RegistroFormularios.h"
#include "registers/configuracoes/ConfiguracaoCTR.h"
#include "shell/cadastro/GanchosCadastro.h"
#include "shell/forms/TituloFormulario.h"
#include "shell/principal/AcoesPrincipal.h"
#include "shell/principal/FechaAba.h"
#include "shell/principal/FrmPrincipal.h"
#include "users/control/UserControl.h"
#include "users/rights/UCControls.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace CC = CatalogoConfiguracoes;

namespace {

// The item carrying that value, or -1.
int ItemComValor(const QComboBox* p_Combo, int p_Valor)
{
    // Compares the data attached to the items, not their positions: if the third item carries 40,
    // looking for 40 returns 2. A result of -1 can go straight to setCurrentIndex, which then
    // clears the combo.
    for (int i = 0; i < p_Combo->count(); ++i)
        if (p_Combo->itemData(i).toInt() == p_Valor)
            return i;
    return -1;
}

int InteiroOuZero(const QString& p_Texto)
{
    // The flag tells a real number from unreadable text: " 7 " gives 7, while "abc" gives 0.
    bool ok = false;
    const int n = p_Texto.trimmed().toInt(&ok);
    return ok ? n : 0;
}

}  // namespace

TfrmConfigPessoal::TfrmConfigPessoal(QWidget* p_Pai)
    : QWidget(p_Pai)
{
    // The permissions viewer receives this object name and the window title, so changing either
    // changes what it is asked to show.
    setObjectName(QStringLiteral("frmConfigPessoal"));
    setWindowTitle(QStringLiteral("Configurações Pessoais"));

    const TTituloFormulario titulo = CriaTituloFormulario(this, QStringLiteral("CONFIGURAÇÕES PESSOAIS"));
    ActnVerPermissoes = titulo.VerPermissoes;
    LblTitulo = titulo.Titulo;

    auto* grpCor = new QGroupBox(QStringLiteral(" Estilo dos botões "), this);
    cmbBxCorBotoes = CriaComponente<QComboBox>(grpCor, "cmbBxCorBotoes");
    (new QVBoxLayout(grpCor))->addWidget(cmbBxCorBotoes);

    auto* grpAba = new QGroupBox(QStringLiteral(" Aba inicial "), this);
    CmbBxAba = CriaComponente<QComboBox>(grpAba, "CmbBxAba");
    ChkBxNaoUtilizarAbaInicial = CriaComponente<QCheckBox>(grpAba, "ChkBxNaoUtilizarAbaInicial");
    ChkBxNaoUtilizarAbaInicial->setText(QStringLiteral("Não utilizar este recurso"));
    auto* la = new QVBoxLayout(grpAba);
    la->addWidget(CmbBxAba);
    la->addWidget(ChkBxNaoUtilizarAbaInicial);

    auto* grpJanela = new QGroupBox(QStringLiteral(" Janela inicial "), this);
    CmbBxJanelas = CriaComponente<QComboBox>(grpJanela, "CmbBxJanelas");
    CmbBxJanelas->setMaxVisibleItems(25);
    ChkBxNaoUtilizarJanelaInicial = CriaComponente<QCheckBox>(grpJanela, "ChkBxNaoUtilizarJanelaInicial");
    ChkBxNaoUtilizarJanelaInicial->setText(QStringLiteral("Não utilizar este recurso"));
    auto* lj = new QVBoxLayout(grpJanela);
    lj->addWidget(CmbBxJanelas);
    lj->addWidget(ChkBxNaoUtilizarJanelaInicial);

    auto* grpAcao = new QGroupBox(
        QStringLiteral("Se um formulário estiver aberto, ao tentar abrir novamente o mesmo formulário:"), this);
    grpAcao->setObjectName(QStringLiteral("RdGrpAcaoFormulario"));
    RdGrpAcaoFormulario = grpAcao;
    RdBtnPerguntar = CriaComponente<QRadioButton>(grpAcao, "RdBtnPerguntar");
    RdBtnPerguntar->setText(QStringLiteral("Perguntar se deseja ir para o formulário já aberto"));
    RdBtnAbrir = CriaComponente<QRadioButton>(grpAcao, "RdBtnAbrir");
    RdBtnAbrir->setText(QStringLiteral(" Abrir o outro formulário sem fazer nenhuma pergunta"));
    // The ids given here are what ItemAcaoFormulario returns: 0 asks first, 1 opens another form.
    // Saving depends on these numbers.
    m_Acoes = new QButtonGroup(this);
    m_Acoes->addButton(RdBtnPerguntar, 0);
    m_Acoes->addButton(RdBtnAbrir, 1);
    auto* lr = new QVBoxLayout(grpAcao);
    lr->addWidget(RdBtnPerguntar);
    lr->addWidget(RdBtnAbrir);

    PgCntrlPreferencias = CriaComponente<QTabWidget>(this, "PgCntrlPreferencias");
    // Created without a parent because addTab hands the page to the tab widget, which then owns
    // it.
    auto* pagina = new QWidget;
    pagina->setObjectName(QStringLiteral("TbShtPreferencias"));
    ChckbxBuscaFonetica = CriaComponente<QCheckBox>(pagina, "ChckbxBuscaFonetica");
    ChckbxBuscaFonetica->setText(QStringLiteral("Utilizar busca fonética"));
    (new QVBoxLayout(pagina))->addWidget(ChckbxBuscaFonetica);
    PgCntrlPreferencias->addTab(pagina, QStringLiteral("Preferências"));

    BtBtnGravar = CriaComponente<QPushButton>(this, "BtBtnGravar");
    BtBtnGravar->setText(QStringLiteral("Gravar"));

    auto* raiz = new QVBoxLayout(this);
    raiz->addLayout(titulo.Layout);
    raiz->addWidget(grpCor);
    raiz->addWidget(grpAba);
    raiz->addWidget(grpJanela);
    raiz->addWidget(grpAcao);
    raiz->addWidget(PgCntrlPreferencias);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch(1);
    botoes->addWidget(BtBtnGravar);
    raiz->addLayout(botoes);
    raiz->addStretch(1);

    UCControls = new TUCControls(this);
    UCControls->setObjectName(QStringLiteral("UCControls"));
    UCControls->SetGroupName(QStringLiteral("Configurações Pessoais"));

    connect(BtBtnGravar, &QPushButton::clicked, this, &TfrmConfigPessoal::BtBtnGravarClick);
    connect(ActnVerPermissoes, &QAction::triggered, this, &TfrmConfigPessoal::ActnVerPermissoesExecute);
    // Must stay last, since loading uses the widgets and the button group created above.
    FormCreate();
}

void TfrmConfigPessoal::Registra()
{
    RegistraClasseFormulario<TfrmConfigPessoal>(QStringLiteral("TfrmConfigPessoal"));
}

void TfrmConfigPessoal::LigaHandlers(bool p_Liga)
{
    if (!p_Liga) {
        // Removes every connection from these four widgets to this form, whatever the signal, and
        // leaves the save button's connection alone.
        for (QObject* o : std::initializer_list<QObject*>{CmbBxAba, CmbBxJanelas, ChkBxNaoUtilizarAbaInicial,
                                                          ChkBxNaoUtilizarJanelaInicial})
            disconnect(o, nullptr, this, nullptr);
        return;
    }
    // The boxes use clicked, which setChecked does not emit, so a combo handler can untick a box
    // without calling its handler. The combos use currentIndexChanged, which changes made by the
    // program also emit. Connecting again without disconnecting first would run each handler twice
    // per signal.
    connect(ChkBxNaoUtilizarAbaInicial, &QCheckBox::clicked, this, &TfrmConfigPessoal::ChkBxNaoUtilizarAbaInicialClick);
    connect(ChkBxNaoUtilizarJanelaInicial, &QCheckBox::clicked, this,
            &TfrmConfigPessoal::ChkBxNaoUtilizarJanelaInicialClick);
    connect(CmbBxAba, &QComboBox::currentIndexChanged, this, &TfrmConfigPessoal::CmbBxAbaPropertiesChange);
    connect(CmbBxJanelas, &QComboBox::currentIndexChanged, this, &TfrmConfigPessoal::CmbBxJanelasPropertiesChange);
}

void TfrmConfigPessoal::FormCreate()
{
    // The chosen text itself is what gets stored and later turned into a style, so these names are
    // values as well as labels.
    cmbBxCorBotoes->addItems({QStringLiteral("Azul"), QStringLiteral("Cinza"), QStringLiteral("Colorido")});
    // Each window carries its action tag, so a stored choice still finds its action if the table
    // is reordered.
    for (const TDefinicaoAcao& a : TabelaAcoesPrincipal())
        CmbBxJanelas->addItem(QString::fromUtf8(a.legenda), a.tag);
    const QList<TDefinicaoPagina>& paginas = TabelaRibbonPrincipal();
    // A tab carries its position in the ribbon table, so inserting or moving pages changes which
    // tab a stored number means.
    for (int i = 0; i < paginas.size(); ++i)
        CmbBxAba->addItem(QString::fromUtf8(paginas[i].legenda), i);
    ChkBxNaoUtilizarAbaInicial->setChecked(true);
    ChkBxNaoUtilizarJanelaInicial->setChecked(true);

    // Keeps the combo changes below from reaching the handlers while the stored values are loaded.
    LigaHandlers(false);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const int usuario = TUsuarioLogado::UCIdUser;
    // Passed as the identifier for the start tab and start window, both here and when saving; the
    // two must match for the rows to be found again.
    const QString modulo = TFrmPrincipal::NOME_MODULO;
    // A stored value no item carries (an action removed since) leaves no choice.
    const auto escolhe = [](QComboBox* p_Combo, const QString& p_Valor) {
        // Filling a combo selects its first item, so having no choice must be set explicitly. The
        // "-1" saved for an unused start tab matches no position and also ends with nothing
        // selected.
        p_Combo->setCurrentIndex(p_Valor.isEmpty() ? -1 : ItemComValor(p_Combo, InteiroOuZero(p_Valor)));
    };
    escolhe(CmbBxAba, TConfiguracaoCTR::LeConfiguracao(CC::ABA_INICIAL, usuario, modulo));
    escolhe(CmbBxJanelas, TConfiguracaoCTR::LeConfiguracao(CC::JANELA_INICIAL, usuario, modulo));
    // With the handlers off, the boxes are set by hand from the result: a combo left without a
    // choice ticks its box.
    ChkBxNaoUtilizarAbaInicial->setChecked(CmbBxAba->currentIndex() < 0);
    ChkBxNaoUtilizarJanelaInicial->setChecked(CmbBxJanelas->currentIndex() < 0);
    // Only an exact "S" ticks the box; any other stored value leaves it unticked.
    ChckbxBuscaFonetica->setChecked(TConfiguracaoCTR::LeConfiguracao(CC::BUSCA_FONETICA, usuario) ==
                                    QLatin1String("S"));
    QApplication::restoreOverrideCursor();
    LigaHandlers(true);

    // The style and the form action come from the values the running program holds, not from a new
    // read of the table. A style name not in the list selects the first item.
    const int cor = cmbBxCorBotoes->findText(CC::NomeEstiloBotoes(TInfoConexao::EstiloBotoes));
    cmbBxCorBotoes->setCurrentIndex(cor < 0 ? 0 : cor);
    (TUsuarioLogado::AcaoNovoFormulario == QLatin1String("Perguntar") ? RdBtnPerguntar : RdBtnAbrir)->setChecked(true);
    OcultaAbasPageControl(PgCntrlPreferencias);
    PgCntrlPreferencias->setCurrentIndex(0);
}

int TfrmConfigPessoal::ItemAcaoFormulario() const
{
    // Gives -1 if neither button is checked, but loading always checks one of them.
    return m_Acoes->checkedId();
}

void TfrmConfigPessoal::ChkBxNaoUtilizarAbaInicialClick()
{
    // Clearing the combo calls its change handler with index -1, which leaves the box ticked.
    // Unticking the box picks no tab by itself, so saving still stores "-1" until one is chosen.
    if (ChkBxNaoUtilizarAbaInicial->isChecked())
        CmbBxAba->setCurrentIndex(-1);
}

void TfrmConfigPessoal::ChkBxNaoUtilizarJanelaInicialClick()
{
    if (ChkBxNaoUtilizarJanelaInicial->isChecked())
        CmbBxJanelas->setCurrentIndex(-1);
}

void TfrmConfigPessoal::CmbBxAbaPropertiesChange()
{
    // Ignoring -1 matters: otherwise clearing the combo from the box would untick that same box.
    if (CmbBxAba->currentIndex() >= 0)
        ChkBxNaoUtilizarAbaInicial->setChecked(false);
}

void TfrmConfigPessoal::CmbBxJanelasPropertiesChange()
{
    // Only a real choice unticks the box, as with the start tab.
    if (CmbBxJanelas->currentIndex() >= 0)
        ChkBxNaoUtilizarJanelaInicial->setChecked(false);
}

void TfrmConfigPessoal::BtBtnGravarClick()
{
    LimpaBufferTeclado();
    // Moves the focus on, so the field being edited handles its focus loss before the values are
    // read.
    focusNextChild();
    // Keeps another click from starting a second save while this one is in progress.
    BtBtnGravar->setEnabled(false);
    const int usuario = TUsuarioLogado::UCIdUser;
    const QString modulo = TFrmPrincipal::NOME_MODULO;
    // An empty combo counts as unused even when the box is unticked.
    const bool semAba = ChkBxNaoUtilizarAbaInicial->isChecked() || CmbBxAba->currentIndex() < 0;
    const bool semJanela = ChkBxNaoUtilizarJanelaInicial->isChecked() || CmbBxJanelas->currentIndex() < 0;
    // These texts are also what loading compares with, so both places must change together.
    const QString acao = ItemAcaoFormulario() == 0 ? QStringLiteral("Perguntar") : QStringLiteral("Abrir");
    std::vector<std::unique_ptr<TConfiguracaoCTR>> linhas;
    linhas.push_back(TConfiguracaoCTR::DoCatalogo(CC::COR_BOTOES, cmbBxCorBotoes->currentText(), usuario));
    // An unused start tab is written as "-1" instead of being left out, because only listed rows
    // are replaced and the former choice would otherwise remain. The tab at position 2 is stored
    // as "2".
    linhas.push_back(TConfiguracaoCTR::DoCatalogo(
        CC::ABA_INICIAL, semAba ? QStringLiteral("-1") : CmbBxAba->currentData().toString(), usuario, modulo));
    linhas.push_back(TConfiguracaoCTR::DoCatalogo(
        CC::JANELA_INICIAL, semJanela ? QStringLiteral("-1") : CmbBxJanelas->currentData().toString(), usuario, modulo));
    linhas.push_back(TConfiguracaoCTR::DoCatalogo(CC::ACAO_FORMULARIO, acao, usuario));
    linhas.push_back(TConfiguracaoCTR::DoCatalogo(
        CC::BUSCA_FONETICA, ChckbxBuscaFonetica->isChecked() ? QStringLiteral("S") : QStringLiteral("N"), usuario));
    // The values in memory change only after the rows are stored, so a failed save leaves the
    // running program as it was.
    if (TConfiguracaoCTR::GravaConfiguracoes(linhas)) {
        TInfoConexao::EstiloBotoes = CC::EstiloBotoes(cmbBxCorBotoes->currentText());
        TUsuarioLogado::AcaoNovoFormulario = acao;
        ExibeMensagem(15, QStringLiteral("Dados gravados com sucesso."), MSG_INFORMACAO);
    }
    BtBtnGravar->setEnabled(true);
    // Comes last because it closes the tab holding this form, whose widgets are used up to here.
    FechaAbaAtual(this);
}

void TfrmConfigPessoal::ActnVerPermissoesExecute()
{
    // A disabled action does not trigger, but this method can also be called directly.
    if (!ActnVerPermissoes->isEnabled())
        return;
    // Without an installed viewer the request does nothing.
    if (IVisoresControle* visores = VisoresControle())
        visores->MostraFormPermissoes(objectName(), windowTitle());
}
