/*
 * Lists the cases, edits one at a time and opens the progress entries of the selected one.
 * FormCreate supplies the first case object, which the other methods reach through Feito() and
 * which Controller_Para_Tela replaces each time a case is opened. The status group, with the
 * search column and text, decides which view the listing reads and under which condition.
 * Controller_Para_Tela fills the widgets from the object and the grid row, and
 * Tela_Para_Controller copies them back. The keys of the linked record have no widget: they live
 * in the object, where changing the kind zeroes them and the look-up sets them.
 */
#include "livroe/feitos/FrmFeitos.h"

#include "acts/acervo/ConsultarRegistroAcervo.h"
#include "core/base/Texto.h"
#include "core/data/DMClient.h"
#include "core/state/Cartorio.h"
#include "core/system/Mensagem.h"
#include "core/widgets/RegistroFormularios.h"
#include "entries/feitos/FeitoCTR.h"
#include "livroe/feitos/Feito_NaturezaCTR.h"
#include "livroe/feitos/FrmFeitoAndamento.h"
#include "registers/clientes/GrupoOpcoes.h"
#include "shell/controls/ComboDinamico.h"
#include "shell/controls/PainelLegenda.h"
#include "shell/controls/QZ_CheckBox.h"
#include "shell/controls/QZ_ComboDinamico.h"
#include "shell/controls/QZ_ComboSelecao.h"
#include "shell/controls/QZ_DateEdit.h"
#include "shell/controls/QZ_Label.h"
#include "shell/controls/QZ_MaskEdit.h"
#include "shell/controls/QZ_TextEdit.h"
#include "shell/controls/QZ_ValidadorNum.h"
#include "shell/forms/CondicaoPesquisa.h"
#include "shell/forms/ListasNomeadas.h"
#include "shell/janelas/FormularioModal.h"
#include "shell/principal/FormulariosAba.h"
#include "shell/validadores/QZ_ValidadorDoc.h"
#include "users/control/UserControl.h"
#include "users/rights/UCControls.h"

#include <QAction>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <memory>

namespace {

// The record kinds of a case, as the archive look-up names them.
struct TTipoRegistroFeito {
    // Compared with the code GetSigla returns for the kind combo, so it must be spelled exactly as
    // in that combo's values.
    const char* tipo;
    TConsultarRegistroAcervo::TTabela tabela;
};
// Each kind offered by QZ_ComboSelecao_Tipo needs a row here: for a code without one,
// BtnConsultaRegistrosClick returns without doing anything.
const TTipoRegistroFeito TiposRegistro[] = {
    {"NA", TConsultarRegistroAcervo::tbNascimento},      {"CC", TConsultarRegistroAcervo::tbCasamentoCivil},
    {"CR", TConsultarRegistroAcervo::tbCasamentoReligioso}, {"UE", TConsultarRegistroAcervo::tbUniaoEstavel},
    {"OB", TConsultarRegistroAcervo::tbObito},           {"LE", TConsultarRegistroAcervo::tbLivroE},
};

// These three kinds share the PROCESSO key and show two names joined by " e ", so a new kind of
// marriage must be added here to get both.
bool EhCasamento(const QString& p_Tipo)
{
    return p_Tipo == QLatin1String("CC") || p_Tipo == QLatin1String("CR") || p_Tipo == QLatin1String("UE");
}

// The parent p_Pai owns the returned widget. The legend is read as UTF-8 and may hold accents,
// while the object name is read as Latin-1 and should stay plain ASCII.
TQZ_ValidadorNum* Numero(QWidget* p_Pai, const char* p_Nome, const char* p_Legenda)
{
    auto* e = new TQZ_ValidadorNum(p_Pai);
    e->setObjectName(QString::fromLatin1(p_Nome));
    e->QZ_Label()->setText(QString::fromUtf8(p_Legenda));
    return e;
}

// The limit p_Tamanho also cuts text set by code, not only typing, so it must be long enough for
// whatever the form loads into the field.
TQZ_TextEdit* Texto(QWidget* p_Pai, const char* p_Nome, const char* p_Legenda, int p_Tamanho)
{
    auto* e = new TQZ_TextEdit(p_Pai);
    e->setObjectName(QString::fromLatin1(p_Nome));
    e->DefineCharCase(ecUpperCase);
    e->setMaxLength(p_Tamanho);
    e->QZ_Label()->setText(QString::fromUtf8(p_Legenda));
    return e;
}

// Zero stands for "no number" and shows as a blank field: 0 gives "", 12 gives "12".
QString NumeroOuVazio(int p_Valor) { return p_Valor ? QString::number(p_Valor) : QString(); }

}  // namespace

// Relies on the base constructor having made the scroll area, the listing page and the popup menu.
// There is no case object yet at this point, since FormCreate makes it, so nothing here may call
// Feito().
TFrmFeitos::TFrmFeitos(QWidget* p_Pai)
    : TFrmCadastro(p_Pai)
{
    setObjectName(QStringLiteral("FrmFeitos"));
    setWindowTitle(QStringLiteral("Feitos"));
    QWidget* fundo = ScrlBxFundoTela->widget();

    // What NovoRegistro numbered: the clerk cannot change it.
    GrpBxNumeracao = new QGroupBox(fundo);
    GrpBxNumeracao->setObjectName(QStringLiteral("GrpBxNumeracao"));
    QZ_ValidadorNum_LivroFeito = Numero(GrpBxNumeracao, "QZ_ValidadorNum_LivroFeito", " Livro               *");
    QZ_ValidadorNum_FolhaFeito = Numero(GrpBxNumeracao, "QZ_ValidadorNum_FolhaFeito", " Folha *");
    QZ_ValidadorNum_TermoFeito = Numero(GrpBxNumeracao, "QZ_ValidadorNum_TermoFeito", " Termo *");
    QZ_ValidadorNum_OrdemFeito = Numero(GrpBxNumeracao, "QZ_ValidadorNum_OrdemFeito", " Ordem *");
    QZ_DateEdit_DataRegistro = new TQZ_DateEdit(GrpBxNumeracao);
    QZ_DateEdit_DataRegistro->setObjectName(QStringLiteral("QZ_DateEdit_DataRegistro"));
    QZ_DateEdit_DataRegistro->QZ_Label()->setText(QStringLiteral(" Data do Registro *"));
    auto* numeracao = new QGridLayout(GrpBxNumeracao);
    numeracao->setColumnMinimumWidth(0, 130);
    numeracao->addWidget(QZ_ValidadorNum_LivroFeito, 0, 1);
    numeracao->addWidget(QZ_ValidadorNum_FolhaFeito, 0, 2);
    numeracao->addWidget(QZ_ValidadorNum_TermoFeito, 0, 3);
    numeracao->addWidget(QZ_ValidadorNum_OrdemFeito, 0, 4);
    numeracao->addWidget(QZ_DateEdit_DataRegistro, 1, 1);
    numeracao->setColumnStretch(5, 1);
    // Disabling the box disables its children too, the registration date included. Code can still
    // fill them, and Tela_Para_Controller still reads them.
    GrpBxNumeracao->setEnabled(false);

    QZ_ComboSelecao_Status = new TQZ_ComboSelecao(fundo);
    QZ_ComboSelecao_Status->setObjectName(QStringLiteral("QZ_ComboSelecao_Status"));
    // The letters before the bar are the values stored in STATUS, the same "A" and "F" that
    // StatusFiltro uses for the search.
    QZ_ComboSelecao_Status->DefineValues({QStringLiteral("A | Em Andamento"), QStringLiteral("F | Finalizado")});
    QZ_ComboSelecao_Status->QZ_Label()->setText(QStringLiteral(" Status    *"));

    QZ_TextEdit_Requer = Texto(fundo, "QZ_TextEdit_Requer", " Requerente  *", 60);

    QZ_ComboSelecao_Tipo = new TQZ_ComboSelecao(fundo);
    QZ_ComboSelecao_Tipo->setObjectName(QStringLiteral("QZ_ComboSelecao_Tipo"));
    // The codes before the bar are repeated in TiposRegistro, in EhCasamento and in the branches
    // of BtnConsultaRegistrosClick; a kind added or renamed here must be changed there as well.
    QZ_ComboSelecao_Tipo->DefineValues({QStringLiteral("NA | Nascimento"), QStringLiteral("CC | Casamento Civil"),
                                        QStringLiteral("CR | Casamento Religioso"), QStringLiteral("UE | União Estável"),
                                        QStringLiteral("OB | Óbito"), QStringLiteral("LE | Livro E")});
    QZ_ComboSelecao_Tipo->QZ_Label()->setText(QStringLiteral(" Tipo                 *"));

    cxMaskEdit_DDD1 = new TQZ_MaskEdit(fundo);
    cxMaskEdit_DDD1->setObjectName(QStringLiteral("cxMaskEdit_DDD1"));
    cxMaskEdit_DDD1->DefineEditMask(QStringLiteral("99;0; "));
    QZ_ValidadorDoc_Telefone = new TQZ_ValidadorDoc(fundo);
    QZ_ValidadorDoc_Telefone->setObjectName(QStringLiteral("QZ_ValidadorDoc_Telefone"));
    QZ_ValidadorDoc_Telefone->DefineEditMask(QStringLiteral("99999\\-9999;0; "));
    QZ_ValidadorDoc_Telefone->QZ_Label()->setText(QStringLiteral(" Telefone"));

    QZ_ComboDinamico_Natureza = new TQZComboDinamico(fundo);
    QZ_ComboDinamico_Natureza->setObjectName(QStringLiteral("QZ_ComboDinamico_Natureza"));
    QZ_ComboDinamico_Natureza->QZ_Label()->setText(QStringLiteral(" Natureza        *"));
    // Room for a whole description of 30 capitals.
    QZ_ComboDinamico_Natureza->setMinimumWidth(QZ_ComboDinamico_Natureza->fontMetrics().horizontalAdvance(QString(34, QLatin1Char('M'))));

    QZ_CheckBox_Reg_Tardio = new TQZ_CheckBox(fundo);
    QZ_CheckBox_Reg_Tardio->setObjectName(QStringLiteral("QZ_CheckBox_Reg_Tardio"));
    QZ_CheckBox_Reg_Tardio->setText(QStringLiteral("Reg. tardio"));

    QZ_MaskEdit_NumMP = new TQZ_MaskEdit(fundo);
    QZ_MaskEdit_NumMP->setObjectName(QStringLiteral("QZ_MaskEdit_NumMP"));
    QZ_MaskEdit_NumMP->DefineEditMask(QStringLiteral("99\\.9999\\.99999999\\-9;0; "));
    QZ_MaskEdit_NumMP->QZ_Label()->setText(QStringLiteral(" Nº MP"));

    BtnConsultaRegistros = new QPushButton(QStringLiteral("   Consultar"), fundo);
    BtnConsultaRegistros->setObjectName(QStringLiteral("BtnConsultaRegistros"));

    // The linked record's name and numbering, shown and never saved.
    GrpBxDadosRegistro = new QGroupBox(QStringLiteral("Dados do Registro"), fundo);
    GrpBxDadosRegistro->setObjectName(QStringLiteral("GrpBxDadosRegistro"));
    // 123 characters hold two names of 60 joined by the three characters of " e ", the form a
    // marriage's names take.
    QZ_TextEdit_Nome = Texto(GrpBxDadosRegistro, "QZ_TextEdit_Nome", " Nome             *", 123);
    QZ_TextEdit_LivroReg = Texto(GrpBxDadosRegistro, "QZ_TextEdit_LivroReg", " Livro               *", 10);
    QZ_ValidadorNum_FolhaReg = Numero(GrpBxDadosRegistro, "QZ_ValidadorNum_FolhaReg", " Folha *");
    QZ_ValidadorNum_TermoReg = Numero(GrpBxDadosRegistro, "QZ_ValidadorNum_TermoReg", " Termo *");
    // Read-only rather than disabled: the clerk can still select and copy the text, and setText
    // still works for the look-up and for loading a case.
    for (QLineEdit* e : std::initializer_list<QLineEdit*>{QZ_TextEdit_Nome, QZ_TextEdit_LivroReg,
                                                          QZ_ValidadorNum_FolhaReg, QZ_ValidadorNum_TermoReg})
        e->setReadOnly(true);
    auto* dados = new QGridLayout(GrpBxDadosRegistro);
    dados->setColumnMinimumWidth(0, 130);
    dados->addWidget(QZ_TextEdit_Nome, 0, 1, 1, 4);
    dados->addWidget(QZ_TextEdit_LivroReg, 1, 1);
    dados->addWidget(QZ_ValidadorNum_FolhaReg, 1, 2);
    dados->addWidget(QZ_ValidadorNum_TermoReg, 1, 3);
    dados->setColumnStretch(4, 1);

    // Made without a parent; addLayout further down hands it to coluna, which belongs to the
    // background widget.
    auto* grade = new QGridLayout;
    grade->setColumnMinimumWidth(0, 130);
    grade->addWidget(GrpBxNumeracao, 0, 0, 1, 5);
    grade->addWidget(QZ_ComboSelecao_Status, 1, 1);
    grade->addWidget(QZ_TextEdit_Requer, 2, 1, 1, 4);
    grade->addWidget(QZ_ComboSelecao_Tipo, 3, 1);
    grade->addWidget(QZ_CheckBox_Reg_Tardio, 3, 2);
    auto* telefone = new QHBoxLayout;
    telefone->addWidget(cxMaskEdit_DDD1);
    telefone->addWidget(QZ_ValidadorDoc_Telefone, 1);
    grade->addLayout(telefone, 4, 1);
    grade->addWidget(QZ_ComboDinamico_Natureza, 5, 1, 1, 3);
    grade->addWidget(QZ_MaskEdit_NumMP, 6, 1);
    grade->addWidget(BtnConsultaRegistros, 7, 1, Qt::AlignLeft);
    grade->addWidget(GrpBxDadosRegistro, 8, 0, 1, 5);
    grade->setColumnStretch(4, 1);
    auto* coluna = new QVBoxLayout(fundo);
    coluna->addLayout(grade);
    coluna->addStretch(1);

    // The status filter of the search, in the search bar.
    QWidget* pesquisa = TbShtConsulta->findChild<QWidget*>(QStringLiteral("PnlPesquisa"), Qt::FindDirectChildrenOnly);
    JvCptnPnlFiltro = new TPainelLegenda(QStringLiteral("Filtro de pesquisa"), pesquisa);
    JvCptnPnlFiltro->setObjectName(QStringLiteral("JvCptnPnlFiltro"));
    // The position of each item carries its meaning: StatusFiltro maps index 0 to "A", 1 to "F"
    // and the rest to "%", and an empty search is allowed only at index 0. Reordering the items
    // means changing both.
    RdGrpFiltroSituacao = new TGrupoOpcoes(
        QStringLiteral("Situação "),
        {QStringLiteral("0 | Em Andamento"), QStringLiteral("1 | Finalizados"), QStringLiteral("2 | Todos")},
        JvCptnPnlFiltro->Conteudo());
    RdGrpFiltroSituacao->setObjectName(QStringLiteral("RdGrpFiltroSituacao"));
    auto* filtro = new QVBoxLayout(JvCptnPnlFiltro->Conteudo());
    filtro->setContentsMargins(2, 2, 2, 2);
    filtro->addWidget(RdGrpFiltroSituacao);
    // findChild gives null when the listing page has no direct child named PnlPesquisa, so the
    // pointer is tested before its layout is used.
    if (pesquisa && pesquisa->layout())
        pesquisa->layout()->addWidget(JvCptnPnlFiltro);

    // One action serves both the popup menu and the button, so enabling or disabling it in
    // ExibePagina is enough for the two.
    ActnAndamento = new QAction(QStringLiteral("Andamento"), this);
    ActnAndamento->setObjectName(QStringLiteral("ActnAndamento"));
    PopupMenuControle->addSeparator();
    PopupMenuControle->addAction(ActnAndamento);
    BtnAndamento = new QPushButton(QStringLiteral("Andamento"), TbShtConsulta);
    BtnAndamento->setObjectName(QStringLiteral("BtnAndamento"));
    connect(BtnAndamento, &QPushButton::clicked, ActnAndamento, &QAction::trigger);
    // A QPushButton does not follow the state of an action it merely triggers, so the enabled
    // state is copied each time the action reports a change.
    connect(ActnAndamento, &QAction::changed, BtnAndamento, [this] { BtnAndamento->setEnabled(ActnAndamento->isEnabled()); });
    if (auto* l = qobject_cast<QBoxLayout*>(TbShtConsulta->layout())) {
        auto* rodape = new QHBoxLayout;
        rodape->addWidget(BtnAndamento);
        rodape->addStretch(1);
        l->addLayout(rodape);
    }

    UCControls = new TUCControls(this);
    UCControls->setObjectName(QStringLiteral("UCControls"));
    UCControls->SetGroupName(QStringLiteral("Registro de Feitos"));

    // Connected after the combos and the radio group have been filled, so that filling them runs
    // none of these handlers on a half-built form.
    connect(RdGrpFiltroSituacao, &TGrupoOpcoes::mudou, this, [this] { RdGrpFiltroSituacaoPropertiesChange(); });
    connect(QZ_ComboSelecao_Tipo, &QComboBox::currentIndexChanged, this,
            [this] { QZ_ComboSelecao_TipoPropertiesChange(); });
    connect(BtnConsultaRegistros, &QPushButton::clicked, this, [this] { BtnConsultaRegistrosClick(); });
    connect(ActnAndamento, &QAction::triggered, this, [this] { ActnAndamentoExecute(); });
    connect(JvCptnPnlFiltro, &TPainelLegenda::BotaoClicado, this,
            [this](const QString& p_Botao) { JvCptnPnlFiltroButtonClick(p_Botao); });
}

void TFrmFeitos::Registra()
{
    // The form is known by this string, as TFrmFeitoAndamento is when ActnAndamentoExecute opens
    // it by name, so it must stay equal to the one its openers use.
    RegistraClasseFormulario<TFrmFeitos>(QStringLiteral("TFrmFeitos"));
}

// The cast is unchecked: gvo_Objeto must be set and hold a TFeitoCTR, which is true from
// FormCreate on. The reference dies when gvo_Objeto is replaced, so it must be taken again after
// each replacement.
TFeitoCTR& TFrmFeitos::Feito() const { return static_cast<TFeitoCTR&>(*gvo_Objeto); }

void TFrmFeitos::FormCreate(QObject* Sender)
{
    TFrmCadastro::FormCreate(Sender);
    // An empty case, so that Feito() is valid before the clerk opens or adds one.
    gvo_Objeto = std::make_unique<TFeitoCTR>();
    CarregaComboDinamico(*QZ_ComboDinamico_Natureza, 0, nullptr, false,
                         QStringLiteral("SELECT CODFEI_NAT, DESCRICAO FROM FEITO_NATUREZA WHERE (STATUS = 'A') "
                                        "ORDER BY DESCRICAO"),
                         true);
    // An office that orders its cases by year shows the yearly order instead of the term.
    const bool porAno = Apara(TCartorio::TipoOrdemFeito) == QLatin1String("A");
    // Only the visibility changes. MostraNumeracao fills both fields whichever one is shown, and
    // Tela_Para_Controller reads the term even while its field is hidden.
    QZ_ValidadorNum_OrdemFeito->setVisible(porAno);
    QZ_ValidadorNum_TermoFeito->setVisible(!porAno);
    {
        // With signals blocked, the handler runs exactly once, through the explicit call after
        // this block, even if the index was already 0 and no change would have been reported.
        const QSignalBlocker bloqueio(RdGrpFiltroSituacao);
        RdGrpFiltroSituacao->DefineItemIndex(0);
    }
    RdGrpFiltroSituacaoPropertiesChange();
}

void TFrmFeitos::FormShow(QObject* Sender)
{
    TFrmCadastro::FormShow(Sender);
    // Cases have no active or inactive rows: the status filter is the radio group's.
    for (QAction* a : PMnAtivos_Inativos->actions())
        a->setVisible(false);
    // The same call as the panel's own buttons make in JvCptnPnlFiltroButtonClick, with the same
    // height for the open panel.
    AlternaPainelFiltro(JvCptnPnlFiltro, AlturaFiltro());
}

// Open, the panel shows its radio group whole in the form's font.
int TFrmFeitos::AlturaFiltro() const
{
    // Never lower than 66 pixels: a size hint of 50 gives 66, a hint of 90 gives 90, so a larger
    // font makes the panel grow.
    return qMax(66, JvCptnPnlFiltro->sizeHint().height());
}

void TFrmFeitos::CarregaVariaveisSQL()
{
    TFrmCadastro::CarregaVariaveisSQL();
    // Set after the base call, so that this value is the one that stands. MontaCondicaoFiltro
    // later replaces the view by search column but keeps the alias V.
    gv_SQLConsulta_From = QStringLiteral("FROM V_CONSULTAFEITOS V");
}

QString TFrmFeitos::StatusFiltro() const
{
    // The default branch also covers any index outside the three items, which then means every
    // case. The "%" never reaches the query as a condition: MontaCondicaoFiltro returns before
    // adding one.
    switch (RdGrpFiltroSituacao->ItemIndex()) {
    case 0: return QStringLiteral("A");
    case 1: return QStringLiteral("F");
    default: return QStringLiteral("%");
    }
}

// The status is a condition of the search itself, so that the cases' index
// serves it together with the search text; a search by the nature or by the
// record a case concerns reads the listing from the natures' or the records'
// side, where their indexes lie. One alias for the three: the order by a
// column of the listing names it alike in each.
void TFrmFeitos::MontaCondicaoFiltro(TCondicaoFiltro& p_Condicao)
{
    // The columns that describe the linked record, in capitals and without an alias, because campo
    // is reduced to that form before the comparison.
    static const QStringList doRegistro{QStringLiteral("NOME"), QStringLiteral("LIVROREG"), QStringLiteral("FOLHAREG"),
                                        QStringLiteral("TERMOREG")};
    // Keeps what follows the last dot, in capitals: "V.Nome" becomes "NOME", and a name without a
    // dot is kept whole.
    const QString campo = gv_CampoPesquisa.section(QLatin1Char('.'), -1).toUpper();
    // The view changes only when there is a search text. Without one the main view is read, even
    // if NOME or DESCR_NATUREZA is the chosen column.
    const bool comTexto = !gv_SQLConsulta_WhereFiltro.trimmed().isEmpty();
    QString visao = QStringLiteral("V_CONSULTAFEITOS");
    if (comTexto && doRegistro.contains(campo))
        visao = QStringLiteral("V_CONSULTAFEITOS_REGISTRO");
    else if (comTexto && campo == QLatin1String("DESCR_NATUREZA"))
        visao = QStringLiteral("V_CONSULTAFEITOS_NATUREZA");
    // Rebuilt on every call, so the view picked for an earlier search does not linger into the
    // next one.
    gv_SQLConsulta_From = QStringLiteral("FROM ") + visao + QStringLiteral(" V");
    const QString status = StatusFiltro();
    if (status == QLatin1String("%"))
        return;
    // A search by the status itself: with the filter, the filter's status
    // when the typed text matches it, and no case otherwise, found without
    // reading the other status's cases one by one.
    if (ColunaDoFiltro().toUpper() == QLatin1String("STATUS") && !AtendePesquisaTexto(status, TextoDoFiltro())) {
        // The key is null in no case, so this condition matches nothing. It is reached, for
        // example, with the group on "Em Andamento" and a typed status that "A" does not match;
        // when the text does match, the usual status condition below is added instead.
        p_Condicao.And().Nulo(QStringLiteral("CODFEITO"));
        return;
    }
    // The cases in progress are the few: their status's index narrows any
    // search. The finished ones are most of the cases, so the search's own
    // index reads them in its order and the status only drops the few in
    // progress among them.
    if (status == QLatin1String("F"))
        p_Condicao.And().IgualSemIndice(QStringLiteral("STATUS"), status);
    else
        p_Condicao.And().Igual(QStringLiteral("STATUS"), status);
}

// A search by the record's page or term is an equality, so every case it
// finds holds the same value of the column it is ordered by: the records'
// listing is read as it comes, from its first rows, instead of sorting every
// case of that page of every book before showing the first.
bool TFrmFeitos::CarregaConsulta(bool p_CarregaFiltro, const QString& p_CondicaoFiltro)
{
    static const QStringList porIgualdade{QStringLiteral("FOLHAREG"), QStringLiteral("TERMOREG")};
    // The column actually searched, in capitals; anything but the page or the term goes to the
    // base with the order untouched.
    const QString coluna = ColunaDoFiltro().toUpper();
    const QString ordem = gv_SQLConsulta_Order;
    // The last word of the order must be the searched column itself: "ORDER BY V.FOLHAREG" yields
    // "FOLHAREG" and qualifies. With "ORDER BY V.FOLHAREG DESC" the last word is "DESC", so the
    // sorted path is taken, as it is for an order by another column.
    if (!porIgualdade.contains(coluna) ||
        ordem.section(QLatin1Char(' '), -1).section(QLatin1Char('.'), -1).toUpper() != coluna)
        return TFrmCadastro::CarregaConsulta(p_CarregaFiltro, p_CondicaoFiltro);
    // Puts the order back when the function is left, by return or by exception. Without it the
    // cleared order would stay in the form and later searches would come unsorted. It holds its
    // own copy of the text, which the clear below does not touch.
    struct TRestaura {
        QString& ordem;
        QString antes;
        ~TRestaura() { ordem = antes; }
    } restaura{gv_SQLConsulta_Order, ordem};
    gv_SQLConsulta_Order.clear();
    return TFrmCadastro::CarregaConsulta(p_CarregaFiltro, p_CondicaoFiltro);
}

void TFrmFeitos::ExibePagina(TPaginaExibir p_Pagina, QWidget* p_TabSheet)
{
    TFrmCadastro::ExibePagina(p_Pagina, p_TabSheet);
    // The progress entries are opened for the grid's current row, so the action is available on
    // the listing and not while a case's data page is shown. The button follows through the
    // action's changed signal.
    ActnAndamento->setEnabled(p_Pagina != peDados);
}

void TFrmFeitos::AtualizaLblEdtCodigo() { LblEdtCodigo->setText(QString::number(Feito().CODFEITO)); }

QString TFrmFeitos::ValorLinha(const QString& p_Coluna)
{
    // A column the listing does not have gives an empty text as well, just as a closed or empty
    // listing does.
    TCampoMemoria* campo = CDSConsulta().ProcuraCampo(p_Coluna);
    return campo && CDSConsulta().Ativo() && !CDSConsulta().Vazio() ? campo->ComoTexto() : QString();
}

int TFrmFeitos::InteiroLinha(const QString& p_Coluna)
{
    const QString v = Apara(ValorLinha(p_Coluna));
    // Blank text, text SomenteNumeros refuses and numbers too large for an int all give 0, which
    // callers take as "no value": NumeroOuVazio shows it blank, and a link key of 0 means no
    // linked record.
    return !v.isEmpty() && SomenteNumeros(v) ? v.toInt() : 0;
}

void TFrmFeitos::MostraNumeracao()
{
    const TFeitoCTR& f = Feito();
    QZ_ValidadorNum_LivroFeito->setText(NumeroOuVazio(f.LIVROFEITO));
    QZ_ValidadorNum_FolhaFeito->setText(NumeroOuVazio(f.FOLHAFEITO));
    // The names cross here: the term field shows ORDEMFEITO, and the field named after the order
    // shows ORDEMANUAL. Tela_Para_Controller keeps the same pairing for the term.
    QZ_ValidadorNum_TermoFeito->setText(NumeroOuVazio(f.ORDEMFEITO));
    QZ_ValidadorNum_OrdemFeito->setText(NumeroOuVazio(f.ORDEMANUAL));
}

void TFrmFeitos::Controller_Para_Tela()
{
    // Any operation other than opEdicao is treated as a new case and numbered by NovoRegistro.
    const bool alteracao = go_Operacao == opEdicao;
    // A new case keeps the status NovoRegistro gave it; only an existing one can be finished or
    // reopened here.
    QZ_ComboSelecao_Status->setEnabled(alteracao);
    QZ_CheckBox_Reg_Tardio->setChecked(false);
    QZ_CheckBox_Reg_Tardio->setEnabled(false);
    if (alteracao)
        gvo_Objeto = TFeitoCTR::CarregaObjeto(QString::number(InteiroLinha(QStringLiteral("CODFEITO"))));
    else
        gvo_Objeto = TFeitoCTR::NovoRegistro();
    // Taken only now, because the assignment above destroyed the previous object and any reference
    // to it.
    TFeitoCTR& f = Feito();
    AtualizaLblEdtCodigo();
    QZ_ComboSelecao_Status->SetTexto(Apara(f.STATUS), 0);
    MostraNumeracao();
    QZ_DateEdit_DataRegistro->DefineData(f.DATAREGISTRO);
    QZ_TextEdit_Requer->setText(Apara(f.REQUERENTE));
    QZ_ValidadorDoc_Telefone->DefineTexto(Apara(f.TELEFONE));
    cxMaskEdit_DDD1->setText(Apara(f.DDD));
    QZ_MaskEdit_NumMP->setText(Apara(f.NUMPROCESSO_MP));
    // Ticked before the kind's rule runs below: the rule keeps the tick for "NA" and removes it
    // for any other kind, whatever the stored value says.
    if (Apara(f.REG_TARDIO) == QLatin1String("S")) {
        QZ_CheckBox_Reg_Tardio->setChecked(true);
        QZ_CheckBox_Reg_Tardio->setEnabled(true);
    }
    // The kind's change rule runs once, whether or not the combo moves.
    {
        const QSignalBlocker bloqueio(QZ_ComboSelecao_Tipo);
        QZ_ComboSelecao_Tipo->SetTexto(Apara(f.TIPO), 0);
    }
    // This also zeroes the four link keys in the object just loaded, which is why an edited case
    // has them read again from the grid row further down. It must therefore come before that
    // reading, never after it.
    QZ_ComboSelecao_TipoPropertiesChange();
    QZ_ComboDinamico_Natureza->SetTexto(QString::number(f.CODFEI_NAT), 0);
    if (alteracao) {
        // What the kind's rule cleared comes back from the grid row.
        QZ_TextEdit_Nome->setText(Apara(ValorLinha(QStringLiteral("NOME"))));
        // The book is copied as text, so one that is not a plain number still shows. The page and
        // the term go through InteiroLinha, where 0 means blank.
        QZ_TextEdit_LivroReg->setText(Apara(ValorLinha(QStringLiteral("LIVROREG"))));
        QZ_ValidadorNum_FolhaReg->setText(NumeroOuVazio(InteiroLinha(QStringLiteral("FOLHAREG"))));
        QZ_ValidadorNum_TermoReg->setText(NumeroOuVazio(InteiroLinha(QStringLiteral("TERMOREG"))));
        // Without these four lines, saving an edited case would drop its link to the record. A new
        // case skips them and keeps the zeros until the look-up sets one.
        f.CODNASCIMENTO = InteiroLinha(QStringLiteral("CODNASCIMENTO"));
        f.PROCESSO = InteiroLinha(QStringLiteral("PROCESSO"));
        f.CODOBITO = InteiroLinha(QStringLiteral("CODOBITO"));
        f.CODLIVROE = InteiroLinha(QStringLiteral("CODLIVROE"));
    }
    QZ_TextEdit_Requer->setFocus();
    TFrmCadastro::Controller_Para_Tela();
}

void TFrmFeitos::Tela_Para_Controller()
{
    TFrmCadastro::Tela_Para_Controller();
    TFeitoCTR& f = Feito();
    // A case being added has no key yet and carries -1. An edited one takes its key from the
    // grid's current row, so that row must stay the one the case was opened from until this runs.
    f.CODFEITO = go_Operacao == opInclusao ? -1 : InteiroLinha(QStringLiteral("CODFEITO"));
    f.STATUS = QZ_ComboSelecao_Status->GetSigla();
    f.LIVROFEITO = QZ_ValidadorNum_LivroFeito->GetValueAsInteger();
    f.FOLHAFEITO = QZ_ValidadorNum_FolhaFeito->GetValueAsInteger();
    // ORDEMANUAL and the four link keys are not read from the screen: they stay as NovoRegistro,
    // the grid row, the look-up or a refused save left them in the object.
    f.ORDEMFEITO = QZ_ValidadorNum_TermoFeito->GetValueAsInteger();
    f.DATAREGISTRO = QZ_DateEdit_DataRegistro->Data();
    f.REQUERENTE = QZ_TextEdit_Requer->text();
    f.TELEFONE = QZ_ValidadorDoc_Telefone->Texto();
    f.DDD = cxMaskEdit_DDD1->Texto();
    f.NUMPROCESSO_MP = QZ_MaskEdit_NumMP->Texto();
    f.TIPO = QZ_ComboSelecao_Tipo->GetSigla();
    f.CODFEI_NAT = QZ_ComboDinamico_Natureza->GetCodigo().toInt();
    f.REG_TARDIO = QZ_CheckBox_Reg_Tardio->isChecked() ? QStringLiteral("S") : QStringLiteral("N");
}

void TFrmFeitos::ActnGravarExecute(QObject* Sender)
{
    // Noted before the base call, which may change go_Operacao. Still being in opInclusao
    // afterwards is how a refused save is told from a successful one; edits never reach the
    // renumbering.
    const bool inclusao = go_Operacao == opInclusao;
    TFrmCadastro::ActnGravarExecute(Sender);
    if (!inclusao || go_Operacao != opInclusao)
        return;
    // A save refused, perhaps because another workstation took this
    // numbering meanwhile: the next numbering the database offers is shown,
    // so that saving again succeeds; everything typed stays.
    int livro = -1, folha = 0, termo = 0, ordemAno = 0;
    // The book starts at -1, so with no client, or a call that leaves it unset, the test below
    // returns and the numbering on screen stays.
    if (TDMClient* cliente = DMClient())
        cliente->ProximoLivroFolhaFeito(livro, folha, termo, ordemAno);
    if (livro <= 0)
        return;
    // The object and the fields must both get the new numbering: the next save reads book, page
    // and term back from the fields, while ORDEMANUAL is taken from the object alone.
    TFeitoCTR& f = Feito();
    f.LIVROFEITO = livro;
    f.FOLHAFEITO = folha;
    f.ORDEMFEITO = termo;
    f.ORDEMANUAL = ordemAno;
    MostraNumeracao();
}

void TFrmFeitos::RdGrpFiltroSituacaoPropertiesChange()
{
    // Finished or all cases are listed only for a search text.
    gv_PermiteConsultaVazia = RdGrpFiltroSituacao->ItemIndex() == 0;
}

void TFrmFeitos::QZ_ComboSelecao_TipoPropertiesChange()
{
    // The name and numbering belong to a record of the former kind, so they go together with the
    // keys. Nothing else the clerk typed is touched, save the late-registration tick below.
    for (QLineEdit* e : std::initializer_list<QLineEdit*>{QZ_TextEdit_Nome, QZ_TextEdit_LivroReg,
                                                          QZ_ValidadorNum_FolhaReg, QZ_ValidadorNum_TermoReg})
        e->clear();
    // Tested because the rule belongs to a widget that exists before FormCreate has made the case
    // object.
    if (gvo_Objeto) {
        TFeitoCTR& f = Feito();
        f.CODNASCIMENTO = 0;
        f.PROCESSO = 0;
        f.CODOBITO = 0;
        f.CODLIVROE = 0;
    }
    const bool nascimento = QZ_ComboSelecao_Tipo->GetSigla() == QLatin1String("NA");
    // Late registration applies to births only. Removing the tick for other kinds makes
    // Tela_Para_Controller store "N" instead of a leftover "S".
    if (!nascimento)
        QZ_CheckBox_Reg_Tardio->setChecked(false);
    QZ_CheckBox_Reg_Tardio->setEnabled(nascimento);
}

void TFrmFeitos::BtnConsultaRegistrosClick()
{
    const QString tipo = QZ_ComboSelecao_Tipo->GetSigla();
    const TTipoRegistroFeito* registro = nullptr;
    for (const TTipoRegistroFeito& t : TiposRegistro)
        if (tipo == QLatin1String(t.tipo))
            registro = &t;
    // Reached when the combo's code is in no row of TiposRegistro, such as when no kind is chosen.
    if (!registro)
        return;
    const bool habilitacao =
        QZ_ComboDinamico_Natureza->GetCodigo() == QString::number(TFeito_NaturezaCTR::NATUREZA_HABILITACAO);
    TConsultarRegistroAcervo acervo;
    // When the look-up reports no choice, the fields and keys keep the record linked before.
    if (!acervo.ConsultaRegistrosDoAcervo(registro->tabela, habilitacao))
        return;
    QZ_TextEdit_Nome->setText(EhCasamento(tipo) ? Apara(acervo.NOME) + QStringLiteral(" e ") + Apara(acervo.NOMEAUX)
                                                : Apara(acervo.NOME));
    QZ_TextEdit_LivroReg->setText(QString::number(acervo.LIVRO));
    QZ_ValidadorNum_FolhaReg->setText(QString::number(acervo.FOLHA));
    QZ_ValidadorNum_TermoReg->setText(QString::number(acervo.TERMO));
    // Only the key of the chosen kind is written. The other three are expected to be zero already,
    // because changing the kind cleared all four; the three marriage kinds share PROCESSO.
    TFeitoCTR& f = Feito();
    if (tipo == QLatin1String("NA"))
        f.CODNASCIMENTO = acervo.CHAVE;
    else if (EhCasamento(tipo))
        f.PROCESSO = acervo.CHAVE;
    else if (tipo == QLatin1String("OB"))
        f.CODOBITO = acervo.CHAVE;
    else if (tipo == QLatin1String("LE"))
        f.CODLIVROE = acervo.CHAVE;
}

void TFrmFeitos::ActnAndamentoExecute()
{
    // Without a current row, InteiroLinha would give the key 0 and the progress form would open
    // for no case.
    if (!CDSConsulta().Ativo() || CDSConsulta().Vazio()) {
        ExibeMensagem(0, QStringLiteral("Nenhum registro selecionado para Andamento."), MSG_INFORMACAO);
        return;
    }
    // The pointer owns the window, which is destroyed when this method ends, after the modal
    // display; an early return destroys it too.
    std::unique_ptr<QWidget> janela(CriaFormularioJanela(QStringLiteral("TFrmFeitoAndamento"), ICONE_ANDAMENTO,
                                                         TAG_ANDAMENTO, false, false, false));
    auto* andamento = qobject_cast<TFrmFeitoAndamento*>(janela.get());
    // The cast gives null both when no window was made and when the window is of another class.
    if (!andamento)
        return;
    andamento->gv_WindowState = Qt::WindowNoState;
    const QString status = Apara(ValorLinha(QStringLiteral("STATUS")));
    // Must be added before the form is shown, since this item tells it which case to list and
    // whether that case is finished. Only the first letter of the status is passed, "A" or "F".
    andamento->JvMultiStringHolder_Acao->AdicionaItem(
        QStringLiteral("NOVO"), {QStringLiteral("CODFEITO=") + QString::number(InteiroLinha(QStringLiteral("CODFEITO"))),
                                 QStringLiteral("STATUS=") + status.left(1)});
    andamento->resize(920, 400);
    ExibeFormularioModal(andamento);
}

void TFrmFeitos::JvCptnPnlFiltroButtonClick(const QString& p_Botao)
{
    // Only "ajuda" is told apart; any other button of the panel falls through to the call that
    // switches it between open and minimized.
    if (p_Botao == QLatin1String("ajuda")) {
        ExibeMensagem(0,
                      QStringLiteral("Clique nos botão [-] para minimizar a janela de filtro\r\n"
                                     "Clique nos botão [■] para maximizar a janela de filtro"),
                      MSG_INFORMACAO);
        return;
    }
    AlternaPainelFiltro(JvCptnPnlFiltro, AlturaFiltro());
}
