/*
 * Lets the clerk search the certificate protocols, edit one and mark it as finished. The base form
 * drives three pages: the grid with the notes of its current row, the data page and the status
 * filter. The grid's dataset is the shared state: its current record gives the code that
 * Controller_Para_Tela loads, that Tela_Para_Controller saves and that BtnFinalizarClick finishes.
 * MostraAnotacoes therefore has to keep that record in step with the grid. The filter's boxes feed
 * MontaCondicaoFiltro, and a form storage remembers their confirmed state.
 */
#include "acts/protocolo/FrmProtocoloCertidao.h"

#include "acts/protocolo/AcervoProtocolo.h"
#include "acts/protocolo/Atend_ProtocoloCTR.h"
#include "acts/protocolo/CamposProtocolo.h"
#include "core/base/ScriptSql.h"
#include "core/base/Texto.h"
#include "core/data/RelogioPrograma.h"
#include "core/state/InfoConexao.h"
#include "core/state/UsuarioLogado.h"
#include "core/system/Mensagem.h"
#include "core/widgets/Janelas.h"
#include "core/widgets/RegistroFormularios.h"
#include "registers/versao/FormStorage.h"
#include "shell/controls/QZ_ComboSelecao.h"
#include "shell/controls/QZ_DateEdit.h"
#include "shell/controls/QZ_HoraEdit.h"
#include "shell/controls/QZ_Label.h"
#include "shell/controls/QZ_MaskEdit.h"
#include "shell/controls/QZ_TextEdit.h"
#include "shell/controls/QZ_ValidadorNum.h"
#include "shell/controls/TextoMascara.h"
#include "core/widgets/BotaoNavegacao.h"
#include "shell/forms/ModeloGrid.h"
#include "shell/forms/MontaColunasGrid.h"
#include "shell/validadores/QZ_ValidadorDoc.h"
#include "users/audit/Uc_auditoriaCTR.h"
#include "users/control/UserControl.h"
#include "users/rights/UCControls.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The support users' ids: their finalisations leave no audit row.
constexpr int PRIMEIRO_ID_SUPORTE = 999999998;
constexpr int IMAGEM_FILTRO_APLICADO = 6;

// Paints the status cells through the form's own drawing.
class TDelegateSituacao : public QStyledItemDelegate {
public:
    // The form is also the QObject parent, so it owns the delegate that points back to it.
    explicit TDelegateSituacao(TFrmProtocoloCertidao* p_Form)
        : QStyledItemDelegate(p_Form)
        , m_Form(p_Form)
    {
    }
    void paint(QPainter* p_Pintor, const QStyleOptionViewItem& p_Opcao, const QModelIndex& p_Indice) const override
    {
        // The form reports through this flag whether it drew the cell; any cell it declines gets
        // the standard painting.
        bool feito = false;
        m_Form->cxGrdConsultaDBTableViewCustomDrawCell(p_Pintor, p_Opcao, p_Indice, feito);
        if (!feito)
            QStyledItemDelegate::paint(p_Pintor, p_Opcao, p_Indice);
    }

private:
    TFrmProtocoloCertidao* m_Form;
};

}  // namespace

TFrmProtocoloCertidao::TFrmProtocoloCertidao(QWidget* p_Pai)
    : TFrmCadastro(p_Pai)
{
    setObjectName(QStringLiteral("FrmProtocoloCertidao"));
    setWindowTitle(QStringLiteral("Protocolo Certidão"));

    // Search page: the finalisation and the notes of the selected row below the grid.
    BtnFinalizar = CriaCampo<QPushButton>(TbShtConsulta, "BtnFinalizar");
    BtnFinalizar->setText(QStringLiteral(" Finalizar Protocolo"));
    MemoAnotacoes = CriaCampo<QPlainTextEdit>(TbShtConsulta, "MemoAnotacoes");
    MemoAnotacoes->setReadOnly(true);
    MemoAnotacoes->setMaximumHeight(90);
    auto* rodape = new QHBoxLayout;
    rodape->addWidget(BtnFinalizar, 0, Qt::AlignTop);
    auto* anotacoes = new QVBoxLayout;
    anotacoes->addWidget(new QLabel(QStringLiteral("Anotações"), TbShtConsulta));
    anotacoes->addWidget(MemoAnotacoes);
    rodape->addLayout(anotacoes, 1);
    // The footer joins the layout built by the base form, which has to be a QVBoxLayout for this
    // cast to succeed.
    if (auto* l = qobject_cast<QVBoxLayout*>(TbShtConsulta->layout()))
        l->addLayout(rodape);
    // Only created here; FormShow puts it into the status button's menu.
    MnFiltro = new QAction(QStringLiteral("Filtro"), this);
    MnFiltro->setObjectName(QStringLiteral("MnFiltro"));
    MnFiltro->setToolTip(QStringLiteral("Filtro Aplicado"));

    // Data page.
    QWidget* fundo = ScrlBxFundoTela->widget();
    QZ_TextEdit_Solicitante = CriaCampo<TQZ_TextEdit>(fundo, "QZ_TextEdit_Solicitante",
                                                 QStringLiteral(" Solicitante    *"));
    EdtDDD = CriaCampo<TQZ_MaskEdit>(fundo, "EdtDDD", QStringLiteral(" DDD"));
    EdtDDD->DefineEditMask(QStringLiteral("999;0; "));
    QZ_ValidadorDoc_Fone = CriaCampo<TQZ_ValidadorDoc>(fundo, "QZ_ValidadorDoc_Fone", QStringLiteral(" Telefone"));
    QZ_ValidadorDoc_Fone->DefineDOC_Mode(moCelular);
    // Nine digit places, matching the nine characters of TELEFONE; Controller_Para_Tela pads
    // shorter numbers to fit.
    QZ_ValidadorDoc_Fone->DefineEditMask(QStringLiteral("99999\\-9999;0; "));
    QZ_TextEdit_RG = CriaCampo<TQZ_TextEdit>(fundo, "QZ_TextEdit_RG", QStringLiteral(" RG"));
    QZ_ValidadorDoc_CPF = CriaCampo<TQZ_ValidadorDoc>(fundo, "QZ_ValidadorDoc_CPF", QStringLiteral(" CPF"));
    QZ_ValidadorDoc_CPF->DefineDOC_Mode(moCPF);
    QZ_ComboSelecao_Tipo = CriaCampo<TQZ_ComboSelecao>(fundo, "QZ_ComboSelecao_Tipo",
                                                  QStringLiteral(" Tipo Registro*"));
    QZ_ComboSelecao_Tipo->DefineValues(ValoresTipoRegistro());
    BtnConsultar = CriaCampo<QPushButton>(fundo, "BtnConsultar");
    BtnConsultar->setText(QStringLiteral("   Consultar"));
    QZ_TextEdit_Nome = CriaCampo<TQZ_TextEdit>(fundo, "QZ_TextEdit_Nome", QStringLiteral(" Nome             *"));
    // The same 60 characters that the NOME column holds.
    QZ_TextEdit_Nome->setMaxLength(60);
    QZ_TextEdit_Nome->DefineCharCase(ecUpperCase);
    QZ_ValidadorNum_Livro = CriaCampo<TQZ_ValidadorNum>(fundo, "QZ_ValidadorNum_Livro", QStringLiteral(" Livro"));
    QZ_ValidadorNum_Livro->setMaxLength(8);
    QZ_ValidadorNum_Folha = CriaCampo<TQZ_ValidadorNum>(fundo, "QZ_ValidadorNum_Folha", QStringLiteral(" Folha"));
    QZ_ValidadorNum_Folha->setMaxLength(4);
    QZ_ValidadorNum_Ordem = CriaCampo<TQZ_ValidadorNum>(fundo, "QZ_ValidadorNum_Ordem", QStringLiteral(" Termo"));
    QZ_ValidadorNum_Ordem->setMaxLength(10);
    QZ_DateEdit_DataEntrega = CriaCampo<TQZ_DateEdit>(fundo, "QZ_DateEdit_DataEntrega",
                                                 QStringLiteral(" Data prevista para entrega  *"));
    QZ_ComboSelecao_Situacao = CriaCampo<TQZ_ComboSelecao>(fundo, "", QStringLiteral(" Situação     *"));
    QZ_ComboSelecao_Situacao->setObjectName(QStringLiteral("QZ_ComboSelecao_Situação"));
    QZ_ComboSelecao_Situacao->DefineValues(
        {QStringLiteral("A | Aguardando"), QStringLiteral("E | Em andamento"), QStringLiteral("F | Finalizado")});
    QZ_HoraEdit_Entrega = CriaCampo<TQZ_HoraEdit>(fundo, "QZ_HoraEdit_Entrega",
                                             QStringLiteral(" Hora prevista para entrega"));
    QZ_HoraEdit_Entrega->DefineEditMask(QStringLiteral("!99:99;1; "));
    RdGrpOrigem = CriaCampo<QGroupBox>(fundo, "RdGrpOrigem");
    RdGrpOrigem->setTitle(QStringLiteral("Origem do Pedido"));
    RdBtnBalcao = CriaCampo<QRadioButton>(RdGrpOrigem, "RdBtnBalcao");
    RdBtnBalcao->setText(QStringLiteral("Balcão "));
    RdBtnCRC = CriaCampo<QRadioButton>(RdGrpOrigem, "RdBtnCRC");
    RdBtnCRC->setText(QStringLiteral("CRC"));
    m_Origens = new QButtonGroup(this);
    // The ids carry meaning: Tela_Para_Controller stores "C" for id 1 and "B" for anything else.
    m_Origens->addButton(RdBtnBalcao, 0);
    m_Origens->addButton(RdBtnCRC, 1);
    RdBtnBalcao->setChecked(true);
    auto* origens = new QHBoxLayout(RdGrpOrigem);
    origens->addWidget(RdBtnBalcao);
    origens->addWidget(RdBtnCRC);
    MemoObs = CriaCampo<QPlainTextEdit>(fundo, "MemoObs");
    // The request as the service desk took it is not changed here.
    for (QLineEdit* e : std::initializer_list<QLineEdit*>{QZ_TextEdit_Solicitante, EdtDDD, QZ_TextEdit_RG,
                                                          QZ_ValidadorDoc_CPF, QZ_DateEdit_DataEntrega})
        e->setReadOnly(true);
    // Read-only stops typing but not the program, so BtnConsultarClick can still append the
    // couple's line.
    MemoObs->setReadOnly(true);

    QGridLayout* g = MontaGradeProtocolo({QZ_TextEdit_Solicitante, EdtDDD, QZ_ValidadorDoc_Fone, QZ_TextEdit_RG,
                                          QZ_ValidadorDoc_CPF, QZ_ComboSelecao_Tipo, BtnConsultar, QZ_TextEdit_Nome,
                                          QZ_ValidadorNum_Livro, QZ_ValidadorNum_Folha, QZ_ValidadorNum_Ordem,
                                          QZ_DateEdit_DataEntrega, QZ_HoraEdit_Entrega});
    g->addWidget(QZ_ComboSelecao_Situacao, 6, 0, 1, 2);
    g->addWidget(RdGrpOrigem, 6, 2, 1, 2);
    // Column 4 holds no field and takes the spare width, which keeps the fields together on the
    // left when the window grows.
    g->setColumnStretch(4, 1);
    // Installing the layout on the page also makes the page the parent of the widgets placed in
    // it. The top margin of 28 leaves room for the captions above the first row.
    auto* coluna = new QVBoxLayout(fundo);
    coluna->setContentsMargins(12, 28, 12, 12);
    coluna->addLayout(g);
    coluna->addWidget(new QLabel(QStringLiteral("Observações"), fundo));
    coluna->addWidget(MemoObs);
    coluna->addStretch(1);

    // Filter page.
    TbShtFiltro = new QWidget;
    TbShtFiltro->setObjectName(QStringLiteral("TbShtFiltro"));
    PgCntrlCadastro->addTab(TbShtFiltro, QStringLiteral("Filtro de Consulta"));
    // Comes after addTab, so the filter page's tab already exists when the tabs are hidden.
    OcultaAbasPageControl(PgCntrlCadastro);
    auto* grupo = new QGroupBox(QStringLiteral("Situação "), TbShtFiltro);
    // The object names of the three boxes appear again in FormShow's storage list; renaming one
    // here means renaming it there.
    QZ_CheckBox_FiltroAguardando = CriaCampo<QCheckBox>(grupo, "QZ_CheckBox_FiltroAguardando");
    QZ_CheckBox_FiltroAguardando->setText(QStringLiteral("Aguardando"));
    QZ_CheckBox_FiltroAguardando->setChecked(true);
    QZ_CheckBox_FiltroEmAndamento = CriaCampo<QCheckBox>(grupo, "QZ_CheckBox_FiltroEmAndamento");
    QZ_CheckBox_FiltroEmAndamento->setText(QStringLiteral("Em Andamento"));
    QZ_CheckBox_FiltroEmAndamento->setChecked(true);
    QZ_CheckBox_FiltroFinalizado = CriaCampo<QCheckBox>(grupo, "QZ_CheckBox_FiltroFinalizado");
    // Left unticked, unlike the two before it, so the initial filter shows waiting and running
    // protocols without the finished ones.
    QZ_CheckBox_FiltroFinalizado->setText(QStringLiteral("Finalizado"));
    auto* caixas = new QVBoxLayout(grupo);
    for (QCheckBox* c : {QZ_CheckBox_FiltroAguardando, QZ_CheckBox_FiltroEmAndamento, QZ_CheckBox_FiltroFinalizado})
        caixas->addWidget(c);
    BtnOkFiltro = CriaCampo<QPushButton>(TbShtFiltro, "BtnOkFiltro");
    BtnOkFiltro->setText(QStringLiteral("Confirmar"));
    BtnCancelarFiltro = CriaCampo<QPushButton>(TbShtFiltro, "BtnCancelarFiltro");
    BtnCancelarFiltro->setText(QStringLiteral("Cancelar"));
    auto* filtro = new QVBoxLayout(TbShtFiltro);
    filtro->addWidget(new QLabel(QStringLiteral("Filtro de Consulta"), TbShtFiltro));
    filtro->addWidget(grupo);
    auto* botoes = new QHBoxLayout;
    botoes->addWidget(BtnOkFiltro);
    botoes->addWidget(BtnCancelarFiltro);
    botoes->addStretch(1);
    filtro->addLayout(botoes);
    filtro->addStretch(1);

    UCControls = new TUCControls(this);
    UCControls->setObjectName(QStringLiteral("UCControls"));
    UCControls->SetGroupName(QStringLiteral("Protocolo Certidão"));
    UCControls->NotAllowed = TUCNotAllowed::naDisabled;

    // Set for the whole grid, so each cell passes through the form's drawing and its text decides
    // whether it gets a colour.
    cxGrdConsulta->setItemDelegate(new TDelegateSituacao(this));

    connect(BtnFinalizar, &QPushButton::clicked, this, &TFrmProtocoloCertidao::BtnFinalizarClick);
    connect(BtnConsultar, &QPushButton::clicked, this, &TFrmProtocoloCertidao::BtnConsultarClick);
    connect(MnFiltro, &QAction::triggered, this, &TFrmProtocoloCertidao::MnFiltroClick);
    connect(BtnOkFiltro, &QPushButton::clicked, this, &TFrmProtocoloCertidao::BtnOkFiltroClick);
    connect(BtnCancelarFiltro, &QPushButton::clicked, this, &TFrmProtocoloCertidao::BtnCancelarFiltroClick);
}

TFrmProtocoloCertidao::~TFrmProtocoloCertidao() = default;

void TFrmProtocoloCertidao::Registra()
{
    RegistraClasseFormulario<TFrmProtocoloCertidao>(QStringLiteral("TFrmProtocoloCertidao"));
}

// The cast is not checked at run time, so gvo_Objeto must hold a TAtend_ProtocoloCTR. FormCreate
// and Controller_Para_Tela see to that by putting nothing else into it.
TAtend_ProtocoloCTR& TFrmProtocoloCertidao::Protocolo() const
{
    return static_cast<TAtend_ProtocoloCTR&>(*gvo_Objeto);
}

// Reads the dataset's current record, not the grid's selection. A closed or empty dataset and an
// unknown field all give an empty text, so callers need no test of their own.
QString TFrmProtocoloCertidao::CampoSelecionado(const char* p_Campo) const
{
    TDataSetMemoria& d = const_cast<TFrmProtocoloCertidao*>(this)->CDSConsulta();
    if (!d.Ativo() || d.Vazio())
        return QString();
    const TCampoMemoria* campo = d.ProcuraCampo(QString::fromLatin1(p_Campo));
    return campo ? campo->ComoTexto() : QString();
}

// Gives 0 when there is no row, because an empty text converts to 0; BtnFinalizarClick relies on
// this.
int TFrmProtocoloCertidao::CodigoSelecionado() const
{
    return CampoSelecionado("CODATEND_PROT").toInt();
}

void TFrmProtocoloCertidao::FormCreate(QObject* Sender)
{
    TFrmCadastro::FormCreate(Sender);
    // Follows the base call and puts an empty protocol in place, so that Protocolo() is valid
    // before a record is loaded.
    gvo_Objeto = std::make_unique<TAtend_ProtocoloCTR>();
}

void TFrmProtocoloCertidao::FormShow(QObject* Sender)
{
    TFrmCadastro::FormShow(Sender);
    // This screen adds no protocols, so the action, its button and the rights flag are all
    // switched off together.
    ActnIncluir->setEnabled(false);
    btnActnIncluir->hide();
    gv_bEstadoIncluir_UserControl = false;
    // The status button offers only the filter page.
    BtnAtivos_Inativos->show();
    // The inherited entries are hidden rather than removed, because the menu still belongs to the
    // base form.
    for (QAction* a : PMnAtivos_Inativos->actions())
        a->setVisible(false);
    PMnAtivos_Inativos->addAction(MnFiltro);
    // Needed from the second showing on: MnFiltro is then already in the menu, and the loop above
    // has just hidden it.
    MnFiltro->setVisible(true);
    gvo_FormStorage = CriaFormStorage(this, gv_NomeUnicoForm,
                                      {QStringLiteral("QZ_CheckBox_FiltroAguardando.Checked"),
                                       QStringLiteral("QZ_CheckBox_FiltroEmAndamento.Checked"),
                                       QStringLiteral("QZ_CheckBox_FiltroFinalizado.Checked")});
    // Saved at once, so that MnFiltroClick has a state to restore even before the first confirmed
    // filter.
    gvo_FormStorage->Salva();
}

void TFrmProtocoloCertidao::AtualizaLblEdtCodigo()
{
    TFrmCadastro::AtualizaLblEdtCodigo();
    LblEdtCodigo->setText(QString::number(Protocolo().CODATEND_PROT));
}

void TFrmProtocoloCertidao::Controller_Para_Tela()
{
    // An edit reads the protocol again from the database by the code of the current row instead of
    // using the grid's values. The object is replaced before any field is filled, since the code
    // label and the lines below read it through Protocolo().
    if (go_Operacao == opEdicao)
        gvo_Objeto = TAtend_ProtocoloCTR::CarregaObjeto(QString::number(CodigoSelecionado()));
    else
        gvo_Objeto = TAtend_ProtocoloCTR::NovoRegistro();
    const TAtend_ProtocoloCTR& p = Protocolo();
    AtualizaLblEdtCodigo();
    QZ_TextEdit_Solicitante->setText(p.SOLICITANTE);
    DefineTextoSemLiterais(*EdtDDD, p.DDD);
    // Padded from the left as in PodeGravar, so that eight digits line up with the nine-place
    // mask.
    QZ_ValidadorDoc_Fone->DefineTexto(p.TELEFONE.rightJustified(9, QLatin1Char(' ')));
    QZ_TextEdit_RG->setText(p.RG);
    QZ_ValidadorDoc_CPF->DefineTexto(p.CPF);
    QZ_ComboSelecao_Tipo->SetTexto(p.TIPO.trimmed(), 0);
    QZ_TextEdit_Nome->setText(p.NOME);
    QZ_ValidadorNum_Livro->setText(QString::number(p.LIVRO));
    QZ_ValidadorNum_Folha->setText(QString::number(p.FOLHA));
    QZ_ValidadorNum_Ordem->setText(QString::number(p.TERMO));
    MemoObs->setPlainText(p.ANOTACAO);
    QZ_DateEdit_DataEntrega->DefineData(p.DATARETIRA);
    QZ_ComboSelecao_Situacao->SetTexto(p.STATUS.trimmed(), 0);
    (p.ORIGEM.trimmed() == QLatin1String("C") ? RdBtnCRC : RdBtnBalcao)->setChecked(true);
    // Cleared first, so that the hour of the protocol shown before does not remain when this one
    // has none.
    QZ_HoraEdit_Entrega->clear();
    if (!p.HORARETIRA_IS_NULL && p.HORARETIRA.Valor() > 0)
        QZ_HoraEdit_Entrega->setText(p.HORARETIRA.Hora().toString(QStringLiteral("HH:mm")));
    QZ_ComboSelecao_Tipo->setFocus();
    TFrmCadastro::Controller_Para_Tela();
}

// The requester, RG, CPF and promised date are not read back here, as their fields are read-only
// on this screen.
void TFrmProtocoloCertidao::Tela_Para_Controller()
{
    TFrmCadastro::Tela_Para_Controller();
    TAtend_ProtocoloCTR& p = Protocolo();
    // On an insertion -1 replaces the provisional code shown to the user and makes
    // DefineGeneratorFinal draw a real one. An edit takes the code of the current row.
    p.CODATEND_PROT = go_Operacao == opInclusao ? -1 : CodigoSelecionado();
    p.DDD = TextoSemLiterais(*EdtDDD).trimmed();
    p.TELEFONE = QZ_ValidadorDoc_Fone->Texto();
    p.TIPO = QZ_ComboSelecao_Tipo->GetSigla();
    p.NOME = QZ_TextEdit_Nome->text();
    p.LIVRO = QZ_ValidadorNum_Livro->GetValueAsInteger();
    p.FOLHA = QZ_ValidadorNum_Folha->GetValueAsInteger();
    p.TERMO = QZ_ValidadorNum_Ordem->GetValueAsInteger();
    p.STATUS = QZ_ComboSelecao_Situacao->GetSigla();
    // An hour left blank is stored as no hour, not as midnight.
    const QTime hora = QTime::fromString(QZ_HoraEdit_Entrega->displayText().remove(QLatin1Char(' ')),
                                         QStringLiteral("HH:mm"));
    // "14:30" parses and is stored as that hour. A blank field leaves just ":" once the spaces are
    // removed, which does not parse, so the value stays empty and the flag tells PodeGravar to
    // store null.
    p.HORARETIRA = hora.isValid() ? TDateTime::DeHora(hora) : TDateTime();
    p.HORARETIRA_SET_NULL = !hora.isValid();
    p.ORIGEM = m_Origens->checkedId() == 1 ? QStringLiteral("C") : QStringLiteral("B");
}

// Collects the letters of the ticked boxes and joins them with OR, as one further condition on
// whatever the filter already holds.
void TFrmProtocoloCertidao::MontaCondicaoFiltro(TCondicaoFiltro& p_Condicao)
{
    const std::pair<QCheckBox*, const char*> caixas[] = {
        {QZ_CheckBox_FiltroAguardando, "A"}, {QZ_CheckBox_FiltroEmAndamento, "E"}, {QZ_CheckBox_FiltroFinalizado, "F"}};
    QStringList marcadas;
    for (const auto& [caixa, status] : caixas)
        if (caixa->isChecked())
            marcadas << QString::fromLatin1(status);
    // All three, or none, is no condition at all.
    if (marcadas.isEmpty() || marcadas.size() == 3)
        return;
    p_Condicao.And();
    // With A and E ticked the condition becomes AND (P.STATUS = 'A' OR P.STATUS = 'E'). Without
    // the parentheses AND would bind first, and rows in service would come through whatever the
    // other conditions say. A single letter needs none.
    if (marcadas.size() == 2)
        p_Condicao.AbreParenteses();
    for (qsizetype i = 0; i < marcadas.size(); ++i) {
        if (i > 0)
            p_Condicao.Or();
        p_Condicao.Igual(QStringLiteral("P.STATUS"), marcadas[i]);
    }
    if (marcadas.size() == 2)
        p_Condicao.FechaParenteses();
}

void TFrmProtocoloCertidao::CDSConsultaAfterOpen(TDataSetMemoria& DataSet)
{
    TFrmCadastro::CDSConsultaAfterOpen(DataSet);
    if (QItemSelectionModel* selecao = cxGrdConsulta->selectionModel()) {
        // Opening the query again may keep the same selection model. Dropping its connections to
        // this form first prevents the notes from being refreshed several times for one row
        // change.
        disconnect(selecao, nullptr, this, nullptr);
        connect(selecao, &QItemSelectionModel::currentRowChanged, this, [this] { MostraAnotacoes(); });
    }
    // Called directly as well, since the first row after opening need not raise a row change.
    MostraAnotacoes();
}

// The dataset follows the grid's row, and the notes show that row's.
void TFrmProtocoloCertidao::MostraAnotacoes()
{
    TDataSetMemoria& d = CDSConsulta();
    if (TModeloGrid* modelo = ModeloGridDe(*cxGrdConsulta); modelo && d.Ativo() && !d.Vazio()) {
        const QModelIndex atual = cxGrdConsulta->currentIndex();
        // A sorted or filtered grid shows rows in another order than the dataset, hence the
        // mapping to the source row. Source rows count from 0 and records from 1, so source row 4
        // is record 5. Without this step the code, the status and the notes would be read from
        // another record.
        if (atual.isValid())
            d.DefineNumeroRegistro(modelo->mapToSource(atual).row() + 1);
    }
    MemoAnotacoes->setPlainText(CampoSelecionado("ANOTACAO"));
}

// Goes by the displayed text and not by the column, so the three words must stay equal to those
// produced by CarregaSelectConsulta. For other texts the answer is false and the colours are left
// untouched.
bool TFrmProtocoloCertidao::CoresSituacao(const QString& p_Texto, QColor& p_Fundo, QColor& p_Fonte)
{
    const QString texto = p_Texto.trimmed();
    if (texto == QLatin1String("AGUARDANDO")) {
        p_Fundo = QColor(255, 213, 141);
        p_Fonte = Qt::black;
    } else if (texto == QLatin1String("EM ANDAMENTO")) {
        p_Fundo = QColor(0, 128, 64);
        p_Fonte = Qt::white;
    } else if (texto == QLatin1String("FINALIZADO")) {
        p_Fundo = QColor(0, 128, 192);
        p_Fonte = Qt::white;
    } else {
        return false;
    }
    return true;
}

void TFrmProtocoloCertidao::cxGrdConsultaDBTableViewCustomDrawCell(QPainter* ACanvas,
                                                                   const QStyleOptionViewItem& AViewInfo,
                                                                   const QModelIndex& AIndex, bool& ADone)
{
    ADone = false;
    QColor fundo, fonte;
    if (!ACanvas || !CoresSituacao(AIndex.data(Qt::DisplayRole).toString(), fundo, fonte))
        return;
    ACanvas->fillRect(AViewInfo.rect, fundo);
    QStyleOptionViewItem opcao(AViewInfo);
    opcao.palette.setColor(QPalette::Text, fonte);
    // The selection colours are set to the status colours too, so that a selected row still shows
    // its status.
    opcao.palette.setColor(QPalette::HighlightedText, fonte);
    opcao.palette.setColor(QPalette::Highlight, fundo);
    opcao.backgroundBrush = fundo;
    // A plain delegate draws the text. Using the grid's own delegate would call this method again
    // without end.
    QStyledItemDelegate padrao;
    padrao.paint(ACanvas, opcao, AIndex);
    ADone = true;
}

void TFrmProtocoloCertidao::BtnConsultarClick()
{
    TRegistroProtocolo registro;
    bool disponivel = false;
    // The fields change only when a record was chosen; closing the look-up without a choice keeps
    // what was there.
    if (ConsultaRegistroProtocolo(QZ_ComboSelecao_Tipo->GetSigla(), registro, disponivel)) {
        QZ_TextEdit_Nome->setText(registro.nome);
        if (!registro.noivos.isEmpty())
            MemoObs->appendPlainText(registro.noivos);
        QZ_ValidadorNum_Livro->setText(QString::number(registro.livro));
        QZ_ValidadorNum_Folha->setText(QString::number(registro.folha));
        QZ_ValidadorNum_Ordem->setText(QString::number(registro.termo));
    }
    // The focus moves on even when no record was chosen, but stays put for a kind that has no
    // look-up, so that another kind can be picked.
    if (disponivel)
        RdGrpOrigem->setFocus();
}

bool TFrmProtocoloCertidao::FinalizaProtocolo(int p_Codigo)
{
    // The script is shared by the models, so it is emptied first. The status change and the audit
    // row are then collected in it and sent together by GravaScriptNoBanco.
    TModel::InicializaScript();
    TModel::AdicionaScript(TAtend_ProtocoloCTR::ScriptMudaStatus(p_Codigo, QStringLiteral("F")));
    // User 999999997 still leaves an audit row; 999999998 and above do not.
    if (TUsuarioLogado::UCIdUser < PRIMEIRO_ID_SUPORTE) {
        TUc_auditoriaCTR auditoria;
        auditoria.ID_AUDITORIA = int(TModel::RetornaGenerator(auditoria, 1));
        auditoria.OPERACAO = TUc_auditoriaCTR::OP_ALTERACAO;
        auditoria.TABELA = QStringLiteral("ATEND_PROTOCOLO");
        auditoria.APELIDO_AUDITORIA = QStringLiteral("ATEND_PROTOCOLO");
        auditoria.CHAVE = QStringLiteral("CODATEND_PROT = ") + QString::number(p_Codigo);
        auditoria.DATAOPERACAO = RelogioPrograma::AgoraTDateTime();
        auditoria.FORMULARIO = QStringLiteral("FrmProtocoloCertidao");
        auditoria.COMPUTADOR = TInfoConexao::NomeComputador;
        auditoria.EMPRESADUXOR = QStringLiteral("01");
        auditoria.UCIDUSER = TUsuarioLogado::UCIdUser;
        auditoria.INFORMACAO = QStringLiteral("Finalização de Protocolo: ") + QString::number(p_Codigo);
        if (!TModel::Inserir(auditoria)) {
            // The status change is already in the shared script. Emptying it keeps that statement
            // from going out with a later save once this one has failed.
            TModel::InicializaScript();
            return false;
        }
    }
    return TModel::GravaScriptNoBanco();
}

void TFrmProtocoloCertidao::BtnFinalizarClick()
{
    // The code and status come from the grid's current record, which is not in view on the other
    // pages, so the command is refused there.
    if (PgCntrlCadastro->currentWidget() != TbShtConsulta) {
        ExibeMensagem(0, QStringLiteral("Opção disponível somente na tela de consulta."), MSG_INFORMACAO);
        return;
    }
    const int codigo = CodigoSelecionado();
    if (codigo <= 0) {
        ExibeMensagem(0, QStringLiteral("Nenhum Protocolo selecionado para finalizar."), MSG_INFORMACAO);
        return;
    }
    // Tests the status as the grid loaded it; the database is not asked again.
    if (CampoSelecionado("STATUS").trimmed() == QLatin1String("F")) {
        ExibeMensagem(0, QStringLiteral("Protocolo já está finalizado."), MSG_INFORMACAO);
        return;
    }
    const QString pergunta = QStringLiteral("Finalizar Protocolo: ") + QString::number(codigo) +
                             QStringLiteral("\r\nSolicitante: ") + CampoSelecionado("SOLICITANTE") +
                             QStringLiteral("\r\nConfirma?");
    if (ExibeMensagem(0, pergunta, MSG_PERGUNTA | MSG_SIM_NAO) != RESP_SIM)
        return;
    // Nothing in the grid changes unless the database accepted the script, so the row cannot show
    // a finish that was not stored.
    if (!FinalizaProtocolo(codigo))
        return;
    TDataSetMemoria& d = CDSConsulta();
    // The current row is updated in memory, which spares a new search and keeps the user's place.
    // NOMESTATUS is worked out by the query, so it has to be set by hand along with STATUS; it is
    // also the text that gives the cell its new colour.
    d.Edita();
    d.CampoPorNome(QStringLiteral("STATUS")).DefineValor(QStringLiteral("F"));
    d.CampoPorNome(QStringLiteral("NOMESTATUS")).DefineValor(QStringLiteral("FINALIZADO"));
    d.Grava();
    ExibeMensagem(0, QStringLiteral("Protocolo finalizado com sucesso."), MSG_INFORMACAO, QString(), QString(), 5000);
}

void TFrmProtocoloCertidao::MnFiltroClick()
{
    // Brings back the last saved ticks, so that changes left behind by a cancelled visit do not
    // reappear as if they had been confirmed.
    if (gvo_FormStorage)
        gvo_FormStorage->Restaura();
    ExibePagina(peFiltro, TbShtFiltro);
}

void TFrmProtocoloCertidao::BtnOkFiltroClick()
{
    // No tick at all would add no condition in MontaCondicaoFiltro and so list each status, the
    // opposite of what an empty choice suggests. It is refused here before anything is saved.
    if (!QZ_CheckBox_FiltroAguardando->isChecked() && !QZ_CheckBox_FiltroEmAndamento->isChecked() &&
        !QZ_CheckBox_FiltroFinalizado->isChecked()) {
        ExibeMensagem(0, QStringLiteral("Selecione pelo menos uma opção de Situação."), MSG_INFORMACAO);
        return;
    }
    // From now on these ticks are the state that MnFiltroClick goes back to.
    if (gvo_FormStorage)
        gvo_FormStorage->Salva();
    BtnAtivos_Inativos->setProperty("ImageIndex", IMAGEM_FILTRO_APLICADO);
    // The button takes the tooltip "Filtro Aplicado" from the menu entry, so the applied filter
    // can be noticed from the grid page.
    BtnAtivos_Inativos->setToolTip(MnFiltro->toolTip());
    // The grid page is shown again before the search runs with the new ticks.
    ExibePagina(peGrid, nullptr);
    LocalizaRegistros(false);
}

void TFrmProtocoloCertidao::BtnCancelarFiltroClick()
{
    // Neither saves nor searches; the next MnFiltroClick puts the saved ticks back.
    ExibePagina(peGrid, nullptr);
}
