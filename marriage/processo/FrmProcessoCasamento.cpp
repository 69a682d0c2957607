// The marriage form's widgets, their layout, the two modes and the list.
#include "marriage/processo/FrmProcessoCasamento.h"
#include "core/widgets/CriaComponente.h"

#include "core/data/ModeloDataSetMemoria.h"
#include "core/state/Cartorio.h"
#include "core/widgets/BotaoNavegacao.h"
#include "core/widgets/Janelas.h"
#include "core/widgets/RegistroFormularios.h"
#include "acts/caixa/InfoCaixa.h"
#include "marriage/agenda/FrmAgendaCasamentos.h"
#include "marriage/casamento/CasamentoCTR.h"
#include "marriage/partes/NoivaCTR.h"
#include "marriage/partes/NoivoCTR.h"
#include "marriage/processo/ControlesCasamento.h"
#include "marriage/processo/FramesCasamento.h"
#include "marriage/processo/FrmGerarCasamento.h"
#include "marriage/processo/FrmNumLivroEdital.h"
#include "marriage/situacao/FrmSituacaoProcessoCasamento.h"
#include "registers/clientes/GrupoOpcoes.h"
#include "registers/modelos/ModeloProcessoCasaCTR.h"
#include "shell/controls/Aparencia.h"
#include "shell/controls/PainelLegenda.h"
#include "shell/controls/QZ_CheckBox.h"
#include "shell/controls/QZ_ComboSelecao.h"
#include "shell/controls/QZ_DateEdit.h"
#include "shell/controls/QZ_HoraEdit.h"
#include "shell/controls/QZ_MaskEdit.h"
#include "shell/controls/LarguraCampo.h"
#include "shell/controls/QZ_TextEdit.h"
#include "shell/controls/QZ_ValidadorNum.h"
#include "shell/forms/CatalogoConsultas.h"
#include "shell/forms/ModeloGrid.h"
#include "shell/forms/PnlPesquisa.h"
#include "shell/pessoas/CopiarPessoas.h"
#include "shell/validadores/QZ_ValidadorDoc.h"
#include <QToolButton>
#include "shell/validadores/ValidadorCEP.h"
#include "users/control/UserControl.h"
#include "users/rights/UCControls.h"
#include "core/system/Mensagem.h"
#include "core/state/InfoConexao.h"
#include "core/system/ArquivosPastas.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>

namespace {

// Builds a captioned number field. The limit counts characters, so it also bounds the value: 4
// digits for the page allow up to 9999, and 8 for the term up to 99999999.
TQZ_ValidadorNum* NumeroProcesso(QWidget* p_Pai, const char* p_Nome, const QString& p_Legenda, int p_Digitos)
{
    auto* n = ComLegenda<TQZ_ValidadorNum>(p_Pai, p_Nome, p_Legenda);
    n->setMaxLength(p_Digitos);
    return n;
}

// Builds a captioned combo from entries written as a code, a bar and the text the clerk reads,
// such as "CP | Comunhão Parcial de Bens". The two halves serve different readers: a caption may
// be reworded, but a changed code no longer matches whatever compares or stores it.
TQZ_ComboSelecao* ComboProcesso(QWidget* p_Pai, const char* p_Nome, const QString& p_Legenda, const QStringList& p_Valores)
{
    auto* c = ComLegenda<TQZ_ComboSelecao>(p_Pai, p_Nome, p_Legenda);
    c->DefineValues(p_Valores);
    return c;
}

// Builds a search panel and turns the plain bool into the Sim or Nao that the panel takes. On this
// form the residence city, birthplace and ceremony city are marked as required, while nationality,
// newspaper, judge and locality are not.
TPnlPesquisa* Pesquisa(QWidget* p_Pai, const char* p_Nome, const QString& p_Legenda, bool p_Obrigatorio)
{
    auto* p = CriaComponente<TPnlPesquisa>(p_Pai, p_Nome);
    p->DefineCaption(p_Legenda);
    p->DefineObrigatorio(p_Obrigatorio ? Sim : Nao);
    return p;
}

TQZ_CheckBox* Caixa(QWidget* p_Pai, const char* p_Nome, const QString& p_Texto)
{
    auto* c = CriaComponente<TQZ_CheckBox>(p_Pai, p_Nome);
    c->setText(p_Texto);
    return c;
}

QPlainTextEdit* Memo(QWidget* p_Pai, const char* p_Nome)
{
    auto* m = CriaComponente<QPlainTextEdit>(p_Pai, p_Nome);
    // With this off, the Tab key types a tab character into the text instead of moving to the next
    // field, so leaving a memo by keyboard needs handling outside QPlainTextEdit.
    m->setTabChangesFocus(false);
    return m;
}

// A sub-page holding a caption and a memo.
QWidget* PaginaMemo(const char* p_Nome, const QString& p_Legenda, QPlainTextEdit*& p_Memo, const char* p_NomeMemo)
{
    // The page starts with no parent and gets one when the caller passes it to addTab, so a page
    // that is built must also be added. The memo comes back through the reference p_Memo, which
    // lets the caller's own member point at it. An empty caption adds no label, leaving the memo
    // as the layout's only item.
    auto* p = CriaComponente<QWidget>(nullptr, p_Nome);
    auto* l = new QVBoxLayout(p);
    if (!p_Legenda.isEmpty())
        l->addWidget(new QLabel(p_Legenda, p));
    p_Memo = Memo(p, p_NomeMemo);
    l->addWidget(p_Memo, 1);
    return p;
}

// The tab sheets of the form are painted in the one background colour.
void PintaPaginas(QTabWidget* p_Paginas)
{
    // Only the direct pages of the given tab widget are painted, so nested tab widgets need a call
    // of their own, and pages must be added before the call. The palette is copied and one role
    // changed, which keeps the other colours. Without setAutoFillBackground a plain child widget
    // would not paint its Window colour.
    for (int i = 0; i < p_Paginas->count(); ++i) {
        QWidget* w = p_Paginas->widget(i);
        QPalette pal = w->palette();
        pal.setColor(QPalette::Window, Aparencia::Cor(TFrmProcessoCasamento::COR_FUNDO_PAGINAS));
        w->setPalette(pal);
        w->setAutoFillBackground(true);
    }
}

}  // namespace

// The order of the steps matters: the four tab pages, the search page and the actions are built
// first, and the signals are connected afterwards, because the connections and event filters use
// pointers that the Monta methods set. Moving a connect above the method that creates its widget
// would use a pointer not yet set.
TFrmProcessoCasamento::TFrmProcessoCasamento(QWidget* p_Pai)
    : TFrmCadastro(p_Pai)
{
    setObjectName(QStringLiteral("FrmProcessoCasamento"));
    setWindowTitle(QStringLiteral("Processo de Casamento"));
    // The form's content goes into the widget inside the base class's scroll area, so the base
    // constructor must already have created it.
    QWidget* fundo = ScrlBxFundoTela->widget();

    PgCntrlPrincipal = CriaComponente<QTabWidget>(fundo, "PgCntrlPrincipal");
    // One method builds both parties' pages. It fills the TPaginaParte it is given, and the flag
    // picks the gender of captions, names and choices, so a field added there appears for both.
    TbshtNoivo = MontaPaginaParte(PaginaNoivo, false);
    TbshtNoiva = MontaPaginaParte(PaginaNoiva, true);
    TbshtProcesso = MontaPaginaProcesso();
    TbShtRegistro = MontaPaginaRegistro();
    PgCntrlPrincipal->addTab(TbshtNoivo, QStringLiteral("    Noivo    "));
    PgCntrlPrincipal->addTab(TbshtNoiva, QStringLiteral("    Noiva    "));
    PgCntrlPrincipal->addTab(TbshtProcesso, QStringLiteral("    Processo"));
    PgCntrlPrincipal->addTab(TbShtRegistro, QStringLiteral("Registro"));
    PintaPaginas(PgCntrlPrincipal);
    // The inner tab widgets are not reached by painting the outer one, so each is painted
    // separately.
    for (QTabWidget* t : {PaginaNoivo.PgCntrlDados, PaginaNoiva.PgCntrlDados, PgCntrlDadosProcesso})
        PintaPaginas(t);
    auto* coluna = new QVBoxLayout(fundo);
    coluna->addWidget(PgCntrlPrincipal, 1);
    AproximaLinhas(fundo);

    // Must come before MontaAcoes, which attaches ActnAlterarCasamento to the navigation button
    // and fills the second-copy menu, both created here.
    MontaPaginaConsulta();
    MontaAcoes();

    UCControls = new TUCControls(this);
    UCControls->setObjectName(QStringLiteral("UCControls"));
    UCControls->SetGroupName(QStringLiteral("Processo/Registro de Casamento"));

    // The rules that follow the clerk's typing.
    connect(QZ_ComboSelecao_TipoCasamento, &QComboBox::currentIndexChanged, this,
            [this] { QZ_ComboSelecao_TipoCasamentoPropertiesChange(); });
    // The lambda holds the form, not the party object, so gvo_Noivo is dereferenced each time the
    // combo changes. The object must therefore exist whenever the marital status can change,
    // including when code sets it; the bride's connection works the same way.
    connect(PaginaNoivo.ECivil, &QComboBox::currentIndexChanged, this,
            [this] { ECivilPropertiesChange(PaginaNoivo, *gvo_Noivo); });
    connect(PaginaNoiva.ECivil, &QComboBox::currentIndexChanged, this,
            [this] { ECivilPropertiesChange(PaginaNoiva, *gvo_Noiva); });
    // The page whose combo changed goes first and the other party's page second; the last argument
    // tells the handler which side spoke, 0 for the groom and 1 for the bride. Swapping the pages
    // without the number would mix up the parties.
    connect(PaginaNoivo.Sexo, &QComboBox::currentIndexChanged, this,
            [this] { SexoPropertiesChange(PaginaNoivo, PaginaNoiva, 0); });
    connect(PaginaNoiva.Sexo, &QComboBox::currentIndexChanged, this,
            [this] { SexoPropertiesChange(PaginaNoiva, PaginaNoivo, 1); });
    connect(cxRdGrpTipo_AtoHomoAfet, &TGrupoOpcoes::mudou, this, [this] { cxRdGrpTipo_AtoHomoAfetPropertiesChange(); });
    // The checkboxes use clicked, which fires on the user's action but not on setChecked, so
    // loading a record does not set off the suggestion. The Editando test also keeps clicks
    // outside an edit from changing the suggested documents.
    for (TQZ_CheckBox* c : {PaginaNoivo.ConsPai, PaginaNoivo.ConsMae, PaginaNoiva.ConsPai, PaginaNoiva.ConsMae})
        connect(c, &QCheckBox::clicked, this, [this] {
            if (Editando())
                SugereDocumentosIncisos();
        });
    connect(QZ_CheckBox_Comunitario, &QCheckBox::clicked, this, [this] { QZ_CheckBox_ComunitarioClick(); });
    // These three boxes share one adjustment because it is worked out again from the form as a
    // whole: the handler is not told which box was clicked.
    for (TQZ_CheckBox* c : {QZ_CheckBox_HabOutraServentia, QZ_CheckBox_CasamentoOutraServentia, QZ_CheckBox_PublicarEdital})
        connect(c, &QCheckBox::clicked, this, [this] {
            if (Editando())
                AjustaOutraServentia();
        });
    // The frame pointer is captured by value, because the loop variable is gone by the time a box
    // is clicked. A capture by reference would leave all four connections with a dangling
    // reference.
    for (TFrameDadosPaisCasamento* f : {PaginaNoivo.Pai, PaginaNoivo.Mae, PaginaNoiva.Pai, PaginaNoiva.Mae})
        connect(f->QZ_CheckBox_Falecido, &QCheckBox::clicked, this, [this, f] {
            if (Editando())
                AjustaFalecimento(*f);
        });
    // Unlike the checkbox signals above, textChanged also fires when code sets the text, so the
    // handler runs while a record is being loaded and must cope with partly typed dates.
    connect(QZ_DateEdit_DataRegistro, &QLineEdit::textChanged, this, [this] { QZ_DateEdit_DataRegistroChange(); });
    connect(RdGrpFiltroSituacao, &TGrupoOpcoes::mudou, this, [this] { RdGrpFiltroSituacaoPropertiesChange(); });
    connect(JvCptnPnlFiltro, &TPainelLegenda::BotaoClicado, this,
            [this](const QString& p_Botao) { JvCptnPnlFiltroButtonClick(p_Botao); });
    connect(JvCptnPnlFiltro, &TPainelLegenda::Entrou, this, [this](QWidget* p_Antes) { JvCptnPnlFiltroEnter(p_Antes); });
    connect(ActnNumeracaoManual, &QAction::triggered, this, [this] { ActnNumeracaoManualExecute(); });
    connect(ActnGerarCasamento, &QAction::triggered, this, [this] { ActnGerarCasamentoExecute(); });
    connect(ActnDesfazerCasamento, &QAction::triggered, this, [this] { ActnDesfazerCasamentoExecute(); });
    connect(ActnExcluirProcesso, &QAction::triggered, this, [this] { ActnExcluirProcessoExecute(); });
    // Despite the action's name, the process situation is handled by ActnConcluirProcessoExecute,
    // while the registration's situation has a handler named after its own action.
    connect(ActnSituacaoProcesso, &QAction::triggered, this, [this] { ActnConcluirProcessoExecute(); });
    connect(ActnSituacaoRegistro, &QAction::triggered, this, [this] { ActnSituacaoRegistroExecute(); });
    connect(ActnNumLivroEdital, &QAction::triggered, this, [this] { ActnNumLivroEditalExecute(); });
    // The button triggers the action instead of calling the handler, so both ways in share one
    // path. It is looked up by object name, and the if means that a button renamed in
    // MontaPaginaConsulta would simply stay unconnected, with no error at build or run time.
    if (auto* b = TbShtBotoesProcesso->findChild<QPushButton*>(QStringLiteral("BtnGerarCasamento")))
        connect(b, &QPushButton::clicked, ActnGerarCasamento, &QAction::trigger);
    if (auto* b = TbShtBotoesProcesso->findChild<QPushButton*>(QStringLiteral("BtnNumeracaoEdital")))
        connect(b, &QPushButton::clicked, ActnNumLivroEdital, &QAction::trigger);
    // The ceremony agenda, from the data page and from the process buttons.
    if (auto* b = TbShtBotoesProcesso->findChild<QPushButton*>(QStringLiteral("BtnAgendaCasamentos")))
        connect(b, &QPushButton::clicked, this, [] { TFrmAgendaCasamentos::Abre(); });
    connect(BtnAgenda, &QPushButton::clicked, this, [] { TFrmAgendaCasamentos::Abre(); });
    connect(ActnAlterarCasamento, &QAction::triggered, this, [this] {
        // The entries are altered through their own action; the base's stays off in this mode.
        ActnAlterar->setEnabled(true);
        ActnAlterarExecute(this);
        // Still being in consultation means that the alteration did not start, so the base action
        // is switched off again. Once an edit has begun it is left as it is, because the edit then
        // governs the form's actions.
        if (go_Operacao == opConsulta)
            ActnAlterar->setEnabled(false);
    });
    // The navigation button's visibility serves as the sign that the list shows marriage entries.
    // In the other mode, or while a record is being edited, this connection does nothing on a
    // double click.
    connect(cxGrdConsulta, &QTableView::doubleClicked, this, [this] {
        if (JvNavPanelBtnAlterarCasamento->isVisible() && go_Operacao == opConsulta)
            ActnAlterarCasamento->trigger();
    });

    // Events of these widgets pass through the form's eventFilter before the widgets see them. A
    // rule added there for another widget has no effect until that widget is listed here too. The
    // list type is spelled out because the pointers have different classes, from which the
    // compiler could not deduce a common one.
    for (QWidget* w : std::initializer_list<QWidget*>{
             QZ_DateEdit_DataEdital, QZ_DateEdit_DataHabilitacao, QZ_DateEdit_UE_DataRegistro, EdtSenha,
             MemoTestProcesso, MemoTestCasamento, MemoObs, PgCntrlDadosProcesso, QZ_DateEdit_DataProcesso,
             QZ_ValidadorNum_UE_Ano})
        w->installEventFilter(this);
    // The same set of fields is watched for each party, including some inside the document and
    // parent frames, so those frames must have been built by MontaPaginaParte beforehand.
    for (TPaginaParte* p : {&PaginaNoivo, &PaginaNoiva})
        for (QWidget* w : std::initializer_list<QWidget*>{
                 p->Nome, p->Telefone, p->Documentos->QZ_MaskEdit_LivroCertidao, p->Documentos->QZ_TextEdit_Email,
                 p->Pai->QZ_TextEdit_Nome, p->Pai->QZ_TextEdit_Identidade, p->Mae->QZ_TextEdit_Nome,
                 p->Mae->QZ_TextEdit_Identidade})
            w->installEventFilter(this);
}

TFrmProcessoCasamento::~TFrmProcessoCasamento() = default;

// Makes this form and the three windows that go with it known by class name. The strings are the
// lookup keys, so they must match the names used by whatever opens the forms, and this must run
// before the first such lookup.
void TFrmProcessoCasamento::Registra()
{
    RegistraClasseFormulario<TFrmProcessoCasamento>(QStringLiteral("TFrmProcessoCasamento"));
    RegistraClasseFormulario<TFrmGerarCasamento>(QStringLiteral("TFrmGerarCasamento"));
    RegistraClasseFormulario<TFrmNumLivroEdital>(QStringLiteral("TFrmNumLivroEdital"));
    RegistraClasseFormulario<TFrmSituacaoProcessoCasamento>(QStringLiteral("TFrmSituacaoProcessoCasamento"));
}

// The cast is unchecked and the pointer is dereferenced at once: gvo_Objeto must already be set
// and must hold a TCasamentoCTR. Any other object would give undefined behaviour, not a null
// result.
TCasamentoCTR& TFrmProcessoCasamento::Casamento() const { return static_cast<TCasamentoCTR&>(*gvo_Objeto); }

// Builds one party's whole page and stores its widgets in p. Object names join a base and the
// party, so "QZ_TextEdit_Nome" becomes "QZ_TextEdit_NomeNoivo" or "QZ_TextEdit_NomeNoiva"; code
// that finds widgets by name depends on this pattern and on the exceptions below.
QWidget* TFrmProcessoCasamento::MontaPaginaParte(TPaginaParte& p, bool p_Noiva)
{
    const QString parte = p_Noiva ? QStringLiteral("Noiva") : QStringLiteral("Noivo");
    const QString sufixo = parte;
    // Returns a temporary byte array, so the pointer from constData() lives only until the end of
    // the statement that uses it. It may be passed straight to a call, as done below, but not kept
    // in a variable.
    auto nome = [&](const char* p_Base) { return (QString::fromLatin1(p_Base) + sufixo).toLatin1(); };
    p.Pagina = CriaComponente<QWidget>(nullptr, p_Noiva ? "TbshtNoiva" : "TbshtNoivo");
    QWidget* g = p.Pagina;
    p.Nome = TQZ_TextEdit::Cria(g, nome("QZ_TextEdit_Nome").constData(), QStringLiteral(" Nome ") + parte +
                                                                            QStringLiteral("    *"), 60, true);
    p.NovoNome = TQZ_TextEdit::Cria(g, nome("QZ_TextEdit_NovoNome").constData(), QStringLiteral(" Novo Nome"), 60, true);
    // The party's whole name and new name.
    for (TQZ_TextEdit* e : {p.Nome, p.NovoNome})
        e->setMinimumWidth(LarguraParaCaracteres(*e, 60));
    // The captions follow the party's gender, but the codes D, S and V are the same for both, so
    // rules that read the code need no separate case for the bride.
    p.ECivil = ComboProcesso(g, nome("QZ_ComboSelecao_ECivil").constData(), QStringLiteral(" Estado Civil     *"),
                     p_Noiva ? QStringList{QStringLiteral("D | Divorciada"), QStringLiteral("S | Solteira"),
                                           QStringLiteral("V | Viúva")}
                             : QStringList{QStringLiteral("D | Divorciado"), QStringLiteral("S | Solteiro"),
                                           QStringLiteral("V | Viúvo")});
    p.Sexo = ComboProcesso(g, nome("QZ_ComboSelecao_Sexo").constData(), QStringLiteral(" Sexo *"),
                   {QStringLiteral("F | Feminino"), QStringLiteral("M | Masculino")});
    p.DataNasc = ComLegenda<TQZ_DateEdit>(g, nome("QZ_DateEdit_DataNasc").constData(), QStringLiteral("Data Nascimento *"));
    p.Profissao = TQZ_TextEdit::Cria(g, nome("QZ_TextEdit_Profissao").constData(), QStringLiteral(" Profissão*"), 30, false);
    p.Profissao->DefineCharCase(ecLowerCase);
    p.Endereco = TQZ_TextEdit::Cria(g, nome("QZ_TextEdit_Endereco").constData(), QStringLiteral(" Endereço        *"), 40, false);
    p.NumPredio = TQZ_TextEdit::Cria(g, nome("QZ_TextEdit_NumPredio").constData(), QStringLiteral(" Nº   *"), 6, false);
    p.Compl = TQZ_TextEdit::Cria(g, nome("QZ_TextEdit_Compl").constData(), QStringLiteral(" Compl."), 15, false);
    p.Bairro = TQZ_TextEdit::Cria(g, nome("QZ_TextEdit_Bairro").constData(), QStringLiteral(" Bairro*"), 30, false);
    p.Cep = CriaComponente<TPnlValidadorCEP>(g, nome("PnlValidadorCep").constData());
    p.Cep->setToolTip(QStringLiteral(" CEP"));
    // The row's height, not the layout's smallest, for the panel's caption.
    p.Cep->setFixedHeight(26);
    p.Cidade = Pesquisa(g, nome("PnlPesquisaCid").constData(), QStringLiteral(" Cidade Res. *"), true);
    p.Naturalidade = Pesquisa(g, nome("PnlPesquisaNatu").constData(), QStringLiteral("Naturalidade*"), true);
    p.Nacionalidade = Pesquisa(g, nome("PnlPesquisaNaci").constData(), QStringLiteral(" Nacionalidade  "), false);
    p.ConsPai = Caixa(g, nome("QZ_CheckBox_ConsPai").constData(), QStringLiteral("Consentimento Pai"));
    p.ConsMae = Caixa(g, nome("QZ_CheckBox_ConsMae").constData(), QStringLiteral("Consentimento Mãe"));
    // The name is put together by hand because it has an underscore before the party, as in
    // "QZ_ValidadorNum_DDD_Noivo". The phone's name places the party in the middle instead, as in
    // "QZ_ValidadorDoc_NoivoTelefone"; nome() can produce neither.
    p.DDD = NumeroProcesso(g, (QStringLiteral("QZ_ValidadorNum_DDD_") + sufixo).toLatin1().constData(), QStringLiteral(" DDD"), 2);
    p.Telefone = ComLegenda<TQZ_ValidadorDoc>(g, (QStringLiteral("QZ_ValidadorDoc_") + sufixo + QStringLiteral("Telefone"))
                                                     .toLatin1()
                                                     .constData(),
                                              QStringLiteral(" Telefone"));
    p.Telefone->DefineDOC_Mode(moCelular);
    // The mask has room for nine digits in groups of five and four. The area code is kept out of
    // it, in its own two-digit field.
    p.Telefone->DefineEditMask(QStringLiteral("99999\\-9999;0; "));
    p.Copiar = CriaComponente<TCopiarPessoas>(g, nome("CopiarPessoas").constData());
    p.Copiar->setToolTip(QStringLiteral("Copiar dados de pessoas"));

    const QString da = p_Noiva ? QStringLiteral("da Noiva") : QStringLiteral("do Noivo");
    p.PgCntrlDados = CriaComponente<QTabWidget>(g, nome("PgCntrlDados").constData());
    p.TbShtDocumentos = CriaComponente<QWidget>(nullptr, nome("TbShtDocumentos").constData());
    p.Documentos = new TFrameDocumentosNoivos(p_Noiva ? QStringLiteral("pela Noiva") : QStringLiteral("pelo Noivo"),
                                              p.TbShtDocumentos);
    p.Documentos->setObjectName(nome("FrameDocumentos"));
    // The two names are not symmetrical: the groom's is shortened to "BtnCartVersaoAntNoivo" while
    // the bride's has "Cartorio" in full. That is why both are written out and not built from a
    // common base.
    p.BtnCartorioVersaoAnt = CriaBotao(p.TbShtDocumentos,
                                   p_Noiva ? "BtnCartorioVersaoAntNoiva" : "BtnCartVersaoAntNoivo",
                                   QStringLiteral("Cartório - Versões anteriores"),
                                   QStringLiteral("Dados do Cartório - Versões anteriores ao cadastro no CNS"));
    auto* ld = new QVBoxLayout(p.TbShtDocumentos);
    ld->addWidget(p.Documentos, 1);
    ld->addWidget(p.BtnCartorioVersaoAnt, 0, Qt::AlignLeft);
    // Builds the father's or the mother's page and returns both the page and its frame through the
    // reference parameters. The flag chooses the names and the caption, for example " Mãe Noiva",
    // and is also passed to the frame. Capturing by reference is fine here, since the lambda is
    // used only within this method.
    auto paginaPai = [&](bool p_Mae, QWidget*& p_Pagina, TFrameDadosPaisCasamento*& p_Frame) {
        p_Pagina = CriaComponente<QWidget>(nullptr, (QString::fromLatin1(p_Mae ? "TbShtMae" : "TbShtPai") + sufixo)
                                                        .toLatin1()
                                                        .constData());
        p_Frame = new TFrameDadosPaisCasamento((p_Mae ? QStringLiteral(" Mãe ") : QStringLiteral(" Pai ")) + parte, p_Mae,
                                               p_Pagina);
        p_Frame->setObjectName((p_Mae ? QStringLiteral("FrameMae") : QStringLiteral("FramePai")) + sufixo);
        (new QVBoxLayout(p_Pagina))->addWidget(p_Frame);
    };
    paginaPai(false, p.TbShtPai, p.Pai);
    paginaPai(true, p.TbShtMae, p.Mae);
    p.PgCntrlDados->addTab(p.TbShtDocumentos, QStringLiteral("Documentos ") + da);
    p.PgCntrlDados->addTab(p.TbShtPai, QStringLiteral("Pai ") + da);
    p.PgCntrlDados->addTab(p.TbShtMae, QStringLiteral("Mãe ") + da);
    // PaginaMemo runs as an argument, so the memo member is set by the time the tab is added. The
    // party's article is joined into both texts: for the groom, the page reads "Dados do
    // Procurador do Noivo:" and the tab "Procurador do Noivo".
    p.PgCntrlDados->addTab(PaginaMemo(nome("TbShtProcurador").constData(),
                                      QStringLiteral("Dados do Procurador ") + da + QStringLiteral(":"), p.MemoProcurador,
                                      nome("MemoProcurador").constData()),
                           QStringLiteral("Procurador ") + da);
    p.PgCntrlDados->addTab(PaginaMemo(nome("TbShtTutor").constData(),
                                      QStringLiteral("Dados do Tutor ") + da + QStringLiteral(":"), p.MemoTutor,
                                      nome("MemoTutor").constData()),
                           QStringLiteral("Tutor ") + da);
    // This caption needs "pela" or "pelo" where the others use "da" or "do", so it can't reuse the
    // shared article. Its tab title names no party.
    p.PgCntrlDados->addTab(PaginaMemo(nome("TbShtARogo").constData(),
                                      QStringLiteral("Dados de quem assina a rogo ") +
                                          (p_Noiva ? QStringLiteral("pela Noiva:") : QStringLiteral("pelo Noivo:")),
                                      p.MemoARogo, nome("MemoARogo").constData()),
                           QStringLiteral("Assina a Rogo"));
    p.PgCntrlDados->addTab(PaginaMemo(nome("TbShtUltimoConjuge").constData(),
                                      QStringLiteral("Dados do último cônjuge ") + da + QStringLiteral(":"),
                                      p.MemoUltimoConjuge, nome("MemoUltimoConjuge").constData()),
                           QStringLiteral("Último Cônjuge ") + da);

    // Columns 0 to 2 hold the personal data and address, column 3 the small copy buttons, and
    // columns 4 and 5 the places, consents and phone. The widgets were created in another order,
    // and Qt's default Tab order follows creation, so moving a cell here does not change the
    // keyboard path.
    auto* l = new QGridLayout(g);
    l->addWidget(p.Nome, 0, 0, 1, 3);
    l->addWidget(p.Copiar, 0, 3, Qt::AlignLeft);
    l->addWidget(p.NovoNome, 1, 0, 1, 3);
    // Only the bride's page gets this button, which sits at the end of the address row. It is a
    // member of the form, not of TPaginaParte, so code that loops over both parties does not meet
    // it.
    if (p_Noiva) {
        BtnCopiarEnderecoNoivo_Noiva = CriaComponente<QToolButton>(g, "BtnCopiarEnderecoNoivo_Noiva");
        BtnCopiarEnderecoNoivo_Noiva->setText(QStringLiteral("..."));
        BtnCopiarEnderecoNoivo_Noiva->setToolTip(QStringLiteral("Copiar endereço do Noivo"));
        l->addWidget(BtnCopiarEnderecoNoivo_Noiva, 4, 3, Qt::AlignLeft);
    }
    l->addWidget(p.ECivil, 2, 0);
    l->addWidget(p.Sexo, 2, 1);
    l->addWidget(p.DataNasc, 2, 2);
    l->addWidget(p.Profissao, 3, 0, 1, 2);
    l->addWidget(p.Cep, 3, 2);
    l->addWidget(p.Endereco, 4, 0, 1, 2);
    l->addWidget(p.NumPredio, 4, 2);
    l->addWidget(p.Compl, 5, 0);
    l->addWidget(p.Bairro, 5, 1, 1, 2);
    // The places, consents and phone beside the name and address, so the page is read without scrolling.
    l->addWidget(p.Cidade, 0, 4, 1, 2);
    l->addWidget(p.Naturalidade, 1, 4, 1, 2);
    l->addWidget(p.Nacionalidade, 2, 4, 1, 2);
    l->addWidget(p.ConsPai, 3, 4);
    l->addWidget(p.ConsMae, 3, 5);
    l->addWidget(p.DDD, 4, 4);
    l->addWidget(p.Telefone, 4, 5);
    l->addWidget(p.PgCntrlDados, 6, 0, 1, 6);
    // Spare height goes to the inner tabs and spare width to the last column, so the rows of
    // fields above keep their size when the window grows.
    l->setRowStretch(6, 1);
    l->setColumnStretch(5, 1);
    return g;
}

// Builds the process page: dates and choices on top, then the wide texts, the checkboxes, the
// ticket group and the inner tabs. The widgets are stored in form members, which the constructor
// connects and filters after this returns.
QWidget* TFrmProcessoCasamento::MontaPaginaProcesso()
{
    auto* g = CriaComponente<QWidget>(nullptr, "TbshtProcesso");
    QZ_DateEdit_DataProcesso = ComLegenda<TQZ_DateEdit>(g, "QZ_DateEdit_DataProcesso", QStringLiteral(" Data do Processo  *"));
    QZ_DateEdit_DataEdital = ComLegenda<TQZ_DateEdit>(g, "QZ_DateEdit_DataEdital", QStringLiteral(" Data Edital"));
    QZ_DateEdit_DataTermoVista =
        ComLegenda<TQZ_DateEdit>(g, "QZ_DateEdit_DataTermoVista", QStringLiteral(" Data Termo de Vista/Retorno"));
    QZ_DateEdit_DataHabilitacao =
        ComLegenda<TQZ_DateEdit>(g, "QZ_DateEdit_DataHabilitacao", QStringLiteral(" Data da Habilitação"));
    QZ_DateEdit_DataCasamento = ComLegenda<TQZ_DateEdit>(g, "QZ_DateEdit_DataCasamento", QStringLiteral(" Data do Casamento"));
    QZ_HoraEdit_HoraCasamento = ComLegenda<TQZ_HoraEdit>(g, "QZ_HoraEdit_HoraCasamento", QStringLiteral(" Hora do Casamento"));
    QZ_HoraEdit_HoraCasamento->DefineEditMask(QStringLiteral("!99:99;1; "));
    // The codes C, R and U are what the type's rules have to go by. The list is given once here,
    // so a new type also needs a look at QZ_ComboSelecao_TipoCasamentoPropertiesChange, which runs
    // on each change.
    QZ_ComboSelecao_TipoCasamento =
        ComboProcesso(g, "QZ_ComboSelecao_TipoCasamento", QStringLiteral(" Tipo do Casamento"),
              {QStringLiteral("C | Civil"), QStringLiteral("R | Religioso"), QStringLiteral("U | União Estável")});
    QZ_ComboSelecao_DispensaEdital = ComboProcesso(g, "QZ_ComboSelecao_DispensaEdital", QStringLiteral(" Dispensa de Edital"),
                                           {QStringLiteral("N | Não"), QStringLiteral("S | Sim")});
    QZ_ComboSelecao_RegimeDeBens =
        ComboProcesso(g, "QZ_ComboSelecao_RegimeDeBens", QStringLiteral(" Regime de Bens"),
              {QStringLiteral("CP | Comunhão Parcial de Bens"), QStringLiteral("CU | Comunhão Universal de Bens"),
               QStringLiteral("PF | Participação Final nos Aquestos"), QStringLiteral("SB | Separação de Bens"),
               QStringLiteral("SO | Separação Obrigatória de Bens"), QStringLiteral("NI | Não Informado")});
    // The code is itself a list in digits and the caption is the same list in Roman numerals:
    // "1,2,4 e 5" reads as "I, II, IV e V". The spacing inside the codes is not uniform, as "1,2,3
    // e 4" and "1, 3 e 4" show, so code that selects an entry must use the exact text.
    QZ_ComboSelecao_DocIncisos =
        ComboProcesso(g, "QZ_ComboSelecao_DocIncisos", QStringLiteral(" Documentos-Incisos *"),
              {QStringLiteral("1, 2 e 4 | I, II e IV"), QStringLiteral("1,2,3 e 4 | I, II, III e IV"),
               QStringLiteral("1,2,4 e 5 | I, II, IV e V"), QStringLiteral("1,2,3,4 e 5 | I, II, III, IV e V"),
               QStringLiteral("1, 3 e 4 | I, III e IV"), QStringLiteral("1, 3, 4 e 5 | I, III, IV e V")});
    QZ_TextEdit_AnotacaoRegime =
        TQZ_TextEdit::Cria(g, "QZ_TextEdit_AnotacaoRegime", QStringLiteral(" Anotações Regime"), 250, false);
    BtnTextoPadraoAnotacaoRegime = CriaComponente<QToolButton>(g, "BtnTextoPadraoAnotacaoRegime");
    BtnTextoPadraoAnotacaoRegime->setText(QStringLiteral("..."));
    BtnTextoPadraoAnotacaoRegime->setToolTip(QStringLiteral("Texto padronizado para Anotações do Regime"));
    QZ_TextEdit_NomeLocalCasamento =
        TQZ_TextEdit::Cria(g, "QZ_TextEdit_NomeLocalCasamento", QStringLiteral(" Local do Casamento"), 250, false);
    QZ_TextEdit_Celebrante = TQZ_TextEdit::Cria(g, "QZ_TextEdit_Celebrante", QStringLiteral(" Celebrante"), 60, true);
    PnlPesquisaCidCasamento = Pesquisa(g, "PnlPesquisaCidCasamento", QStringLiteral(" Cidade "), true);
    PnlPesquisaImprensa = Pesquisa(g, "PnlPesquisaImprensa", QStringLiteral(" Jornal Publ. Edital"), false);
    QZ_CheckBox_Gratuito = Caixa(g, "QZ_CheckBox_Gratuito", QStringLiteral("Gratuito"));
    QZ_CheckBox_Comunitario = Caixa(g, "QZ_CheckBox_Comunitario", QStringLiteral("Casamento Comunitário"));
    QZ_CheckBox_HabOutraServentia =
        Caixa(g, "QZ_CheckBox_HabOutraServentia", QStringLiteral("Processo recebido de outra Serventia"));
    QZ_CheckBox_CasamentoOutraServentia =
        Caixa(g, "QZ_CheckBox_CasamentoOutraServentia", QStringLiteral("Casamento será em outra Serventia"));
    QZ_CheckBox_PublicarEdital = Caixa(g, "QZ_CheckBox_PublicarEdital", QStringLiteral(" Somente para publicação de Edital"));
    QZ_CheckBox_Judicial = Caixa(g, "QZ_CheckBox_Judicial", QStringLiteral(" Judicial"));
    GrpBxSenha = new QGroupBox(QStringLiteral(" Senha de atendimento "), g);
    GrpBxSenha->setObjectName(QStringLiteral("GrpBxSenha"));
    EdtSenha = ComLegenda<TQZ_MaskEdit>(GrpBxSenha, "EdtSenha", QStringLiteral(" Senha nº"));
    EdtSenha->DefineEditMask(QStringLiteral(">a99999;0; "));
    LblMsgSenhaUE = new QLabel(QStringLiteral("Para União Estável a senha é opcional"), GrpBxSenha);
    LblMsgSenhaUE->setObjectName(QStringLiteral("LblMsgSenhaUE"));
    // The note is hidden on its own as well as with its group below. Showing the group therefore
    // brings back the ticket field but not this note, which needs its own call when the marriage
    // type is a stable union.
    LblMsgSenhaUE->hide();
    auto* ls = new QHBoxLayout(GrpBxSenha);
    ls->addWidget(EdtSenha);
    ls->addWidget(LblMsgSenhaUE);
    GrpBxSenha->hide();
    BtnAgenda = CriaBotao(g, "BtnAgenda", QStringLiteral("Agenda"));

    PgCntrlDadosProcesso = CriaComponente<QTabWidget>(g, "PgCntrlDadosProcesso");
    // No caption is passed, so the memo is the only item in the page's layout until textoPadrao
    // inserts a button above it further down.
    TbShtTestProcesso = PaginaMemo("TbShtTestProcesso", QString(), MemoTestProcesso, "MemoTestProcesso");
    TbShtTestCasamento = PaginaMemo("TbShtTestCasamento", QString(), MemoTestCasamento, "MemoTestCasamento");
    TbShtUniaoEstavel = CriaComponente<QWidget>(nullptr, "TbShtUniaoEstavel");
    GrpBxUniaoEstavel = new QGroupBox(QStringLiteral("União Estável"), TbShtUniaoEstavel);
    GrpBxUniaoEstavel->setObjectName(QStringLiteral("GrpBxUniaoEstavel"));
    // The fields belong to the group box, not to the tab page, so disabling or hiding the group
    // acts on all of them together.
    QWidget* u = GrpBxUniaoEstavel;
    auto* lblInicio = new QLabel(QStringLiteral(" Início da União (dia/mês/ano)"), u);
    QZ_ValidadorNum_UE_Dia = NumeroProcesso(u, "QZ_ValidadorNum_UE_Dia", QStringLiteral(" Dia"), 2);
    QZ_ValidadorNum_UE_Mes = NumeroProcesso(u, "QZ_ValidadorNum_UE_Mes", QStringLiteral(" Mês"), 2);
    QZ_ValidadorNum_UE_Ano = NumeroProcesso(u, "QZ_ValidadorNum_UE_Ano", QStringLiteral(" Ano"), 4);
    QZ_DateEdit_UE_DataRegistro =
        ComLegenda<TQZ_DateEdit>(u, "QZ_DateEdit_UE_DataRegistro", QStringLiteral(" Registrado no Cartório em"));
    PnlPesquisaUEJuiz = Pesquisa(u, "PnlPesquisaUEJuiz", QStringLiteral(" Juiz(a)"), false);
    QZ_TextEdit_UENumAutos = TQZ_TextEdit::Cria(u, "QZ_TextEdit_UENumAutos", QStringLiteral(" Nº dos Autos"), 50, true);
    QZ_ValidadorNum_UEFolhaSentenca = NumeroProcesso(u, "QZ_ValidadorNum_UEFolhaSentenca", QStringLiteral(" Folha Sentença"), 6);
    QZ_DateEdit_UEDataTransitadoJulg =
        ComLegenda<TQZ_DateEdit>(u, "QZ_DateEdit_UEDataTransitadoJulg", QStringLiteral(" Data Transitado em Julgado"));
    QZ_DateEdit_UEDataProlatada =
        ComLegenda<TQZ_DateEdit>(u, "QZ_DateEdit_UEDataProlatada", QStringLiteral(" Sentença Prolatada em"));
    // The rows put the judge and court record first and the start of the union last, although the
    // day, month and year fields are created first. The Tab order Qt gives by default follows
    // creation, not these positions.
    auto* lu = new QGridLayout(u);
    lu->addWidget(PnlPesquisaUEJuiz, 0, 0, 1, 4);
    lu->addWidget(QZ_TextEdit_UENumAutos, 1, 0, 1, 2);
    lu->addWidget(QZ_ValidadorNum_UEFolhaSentenca, 1, 2);
    lu->addWidget(QZ_DateEdit_UEDataProlatada, 2, 0, 1, 2);
    lu->addWidget(QZ_DateEdit_UEDataTransitadoJulg, 2, 2, 1, 2);
    lu->addWidget(QZ_DateEdit_UE_DataRegistro, 3, 0, 1, 2);
    lu->addWidget(lblInicio, 4, 0);
    lu->addWidget(QZ_ValidadorNum_UE_Dia, 4, 1);
    lu->addWidget(QZ_ValidadorNum_UE_Mes, 4, 2);
    lu->addWidget(QZ_ValidadorNum_UE_Ano, 4, 3);
    // Row 5 holds no widget; it takes the spare height and keeps the fields packed at the top.
    lu->setRowStretch(5, 1);
    (new QVBoxLayout(TbShtUniaoEstavel))->addWidget(GrpBxUniaoEstavel);
    TbShtLocalidade = CriaComponente<QWidget>(nullptr, "TbShtLocalidade");
    PnlPesquisaLocalRegistro = Pesquisa(TbShtLocalidade, "PnlPesquisaLocalRegistro", QStringLiteral(" Localidade de Registro"), false);
    auto* ll = new QVBoxLayout(TbShtLocalidade);
    ll->addWidget(PnlPesquisaLocalRegistro);
    ll->addStretch(1);
    TbShtHomoafetivo = CriaComponente<QWidget>(nullptr, "TbShtHomoafetivo");
    cxRdGrpTipo_AtoHomoAfet = new TGrupoOpcoes(QStringLiteral("Casamento homoafetivo?"),
                                               {QStringLiteral("S | Sim"), QStringLiteral("N | Não")}, TbShtHomoafetivo);
    cxRdGrpTipo_AtoHomoAfet->setObjectName(QStringLiteral("cxRdGrpTipo_AtoHomoAfet"));
    auto* lh = new QVBoxLayout(TbShtHomoafetivo);
    lh->addWidget(cxRdGrpTipo_AtoHomoAfet);
    lh->addStretch(1);
    TbShtObservacoes = PaginaMemo("TbShtObservacoes", QString(), MemoObs, "MemoObs");
    // The standard texts of the three memos, above each memo.
    auto textoPadrao = [](QWidget* p_Pagina, const char* p_Nome, const QString& p_Texto) {
        // The button goes in at index 0, above the memo, and so needs the page's layout to exist
        // already: call this after PaginaMemo. If a page had a layout other than a box layout, the
        // cast would give null and the button would exist without a place in it.
        QPushButton* b = CriaBotao(p_Pagina, p_Nome, p_Texto);
        if (auto* l = qobject_cast<QBoxLayout*>(p_Pagina->layout()))
            l->insertWidget(0, b, 0, Qt::AlignLeft);
        return b;
    };
    BtnTextoPadraoTestemunhaProcesso = textoPadrao(TbShtTestProcesso, "BtnTextoPadraoTestemunhaProcesso",
                                                   QStringLiteral("Texto padronizado : Testemunhas do Processo"));
    BtnTextoPadraoTestemunhaCasamento = textoPadrao(TbShtTestCasamento, "BtnTextoPadraoTestemunhaCasamento",
                                                    QStringLiteral("Texto padronizado : Testemunhas do Casamento"));
    BtnTextoPadronizado =
        textoPadrao(TbShtObservacoes, "BtnTextoPadronizado", QStringLiteral("Texto padronizado : Observações"));
    PgCntrlDadosProcesso->addTab(TbShtTestProcesso, QStringLiteral(" Testemunhas Processo"));
    PgCntrlDadosProcesso->addTab(TbShtTestCasamento, QStringLiteral(" Testemunhas Casamento"));
    PgCntrlDadosProcesso->addTab(TbShtUniaoEstavel, QStringLiteral(" União Estável"));
    PgCntrlDadosProcesso->addTab(TbShtLocalidade, QStringLiteral(" Localidade"));
    PgCntrlDadosProcesso->addTab(TbShtHomoafetivo, QStringLiteral(" Homoafetivo"));
    PgCntrlDadosProcesso->addTab(TbShtObservacoes, QStringLiteral(" Observações"));

    auto* l = new QGridLayout(g);
    l->addWidget(QZ_DateEdit_DataProcesso, 0, 0);
    l->addWidget(QZ_DateEdit_DataEdital, 0, 1);
    l->addWidget(QZ_DateEdit_DataTermoVista, 0, 2);
    l->addWidget(QZ_DateEdit_DataHabilitacao, 1, 0);
    l->addWidget(QZ_DateEdit_DataCasamento, 1, 1);
    l->addWidget(QZ_HoraEdit_HoraCasamento, 1, 2);
    l->addWidget(QZ_ComboSelecao_TipoCasamento, 2, 0);
    l->addWidget(QZ_ComboSelecao_DispensaEdital, 2, 1);
    l->addWidget(QZ_CheckBox_Judicial, 2, 2);
    l->addWidget(QZ_ComboSelecao_RegimeDeBens, 3, 0, 1, 2);
    l->addWidget(QZ_ComboSelecao_DocIncisos, 3, 2);
    // Texts of 250 characters: the page's whole width.
    auto* anotacao = new QHBoxLayout;
    anotacao->setContentsMargins(0, 0, 0, 0);
    // The stretch of 1 gives the text the line's spare width while the button keeps its own. Both
    // share one inner layout so that together they can span the four columns.
    anotacao->addWidget(QZ_TextEdit_AnotacaoRegime, 1);
    anotacao->addWidget(BtnTextoPadraoAnotacaoRegime);
    l->addLayout(anotacao, 4, 0, 1, 4);
    l->addWidget(QZ_TextEdit_NomeLocalCasamento, 5, 0, 1, 4);
    l->addWidget(QZ_TextEdit_Celebrante, 6, 0, 1, 3);
    l->addWidget(BtnAgenda, 6, 3, Qt::AlignLeft);
    l->addWidget(PnlPesquisaCidCasamento, 7, 0, 1, 3);
    l->addWidget(PnlPesquisaImprensa, 8, 0, 1, 3);
    l->addWidget(QZ_CheckBox_Gratuito, 9, 0);
    l->addWidget(QZ_CheckBox_Comunitario, 9, 1);
    l->addWidget(QZ_CheckBox_PublicarEdital, 9, 2);
    l->addWidget(QZ_CheckBox_HabOutraServentia, 10, 0, 1, 2);
    l->addWidget(QZ_CheckBox_CasamentoOutraServentia, 10, 2);
    // The group starts hidden, and a layout gives no room to a hidden widget, so this row takes no
    // height of its own until the ticket is asked for.
    l->addWidget(GrpBxSenha, 11, 0, 1, 3);
    l->addWidget(PgCntrlDadosProcesso, 12, 0, 1, 4);
    // The inner tabs take the spare height. Column 3 takes the spare width, which the texts and
    // tabs spanning all four columns use while the short fields stay narrow.
    l->setRowStretch(12, 1);
    l->setColumnStretch(3, 1);
    return g;
}

// Builds the page with the entry's date, book, page, side and term. Both groups are created
// disabled, so the numbering can be seen but not typed until other code enables them.
QWidget* TFrmProcessoCasamento::MontaPaginaRegistro()
{
    auto* g = CriaComponente<QWidget>(nullptr, "TbShtRegistro");
    GrpBxLivroFolhaTermo = new QGroupBox(QString(), g);
    GrpBxLivroFolhaTermo->setObjectName(QStringLiteral("GrpBxLivroFolhaTermo"));
    QWidget* n = GrpBxLivroFolhaTermo;
    QZ_DateEdit_DataRegistro = ComLegenda<TQZ_DateEdit>(n, "QZ_DateEdit_DataRegistro", QStringLiteral(" Data do Registro*"));
    // The "B-" belongs to the caption and is not part of the field's text, so the value read from
    // here is the number alone. The limits are this book's own: 6 digits here and 4 for the page,
    // against 5 and 3 in the proclamation window.
    QZ_ValidadorNum_Livro = NumeroProcesso(n, "QZ_ValidadorNum_Livro", QStringLiteral(" Livro             B- *"), 6);
    QZ_ValidadorNum_Folha = NumeroProcesso(n, "QZ_ValidadorNum_Folha", QStringLiteral(" Folha"), 4);
    QZ_ComboSelecao_FrenteVerso = ComboProcesso(n, "QZ_ComboSelecao_FrenteVerso", QStringLiteral(" Frente/Verso"),
                                        {QStringLiteral("F | Frente"), QStringLiteral("V | Verso")});
    QZ_ValidadorNum_Termo = NumeroProcesso(n, "QZ_ValidadorNum_Termo", QStringLiteral(" Termo"), 8);
    auto* ln = new QGridLayout(n);
    ln->addWidget(QZ_DateEdit_DataRegistro, 0, 0);
    ln->addWidget(QZ_ValidadorNum_Livro, 1, 0);
    ln->addWidget(QZ_ValidadorNum_Folha, 1, 1);
    ln->addWidget(QZ_ComboSelecao_FrenteVerso, 1, 2);
    ln->addWidget(QZ_ValidadorNum_Termo, 1, 3);
    // Disabling the group disables its children whatever their own state, so manual numbering has
    // to enable the group; enabling a single field inside it would not be enough.
    GrpBxLivroFolhaTermo->setEnabled(false);
    cxRdGrpTipo_Ato = new TGrupoOpcoes(QStringLiteral(" Tipo de Registro"),
                                       {QStringLiteral("R | Registro"), QStringLiteral("A | Acervo")}, g);
    cxRdGrpTipo_Ato->setObjectName(QStringLiteral("cxRdGrpTipo_Ato"));
    cxRdGrpTipo_Ato->setEnabled(false);
    auto* l = new QVBoxLayout(g);
    l->addWidget(GrpBxLivroFolhaTermo);
    l->addWidget(cxRdGrpTipo_Ato);
    l->addStretch(1);
    return g;
}

// Adds this form's parts to the base class's search page: the situation filter, two alternative
// button bars and a second change button. Nothing is connected here; the constructor and
// MontaAcoes do that later through the members and object names set below.
void TFrmProcessoCasamento::MontaPaginaConsulta()
{
    JvCptnPnlFiltro = new TPainelLegenda(QStringLiteral("Filtro de pesquisa"), PnlPesquisa());
    JvCptnPnlFiltro->setObjectName(QStringLiteral("JvCptnPnlFiltro"));
    // Codes 0 to 3 are situations a process can be in, while 4 stands for all of them, so the
    // filter has to treat 4 as no restriction and not compare it with a stored situation.
    RdGrpFiltroSituacao = new TGrupoOpcoes(
        QStringLiteral("Situação do Processo "),
        {QStringLiteral("0 | Ativo/Em andamento"), QStringLiteral("1 | Cancelado"),
         QStringLiteral("2 | Enviado para outra Serventia"), QStringLiteral("3 | Edital de Outra Serventia publicado"),
         QStringLiteral("4 | Todos")},
        JvCptnPnlFiltro->Conteudo());
    RdGrpFiltroSituacao->setObjectName(QStringLiteral("RdGrpFiltroSituacao"));
    auto* filtro = new QVBoxLayout(JvCptnPnlFiltro->Conteudo());
    filtro->setContentsMargins(2, 2, 2, 2);
    filtro->addWidget(RdGrpFiltroSituacao);
    // Placed in the search bar; the form's creation opens it.
    PnlPesquisa()->layout()->addWidget(JvCptnPnlFiltro);

    PgCntrlBotoesProcesso_Casamento = CriaComponente<QStackedWidget>(TbShtConsulta, "PgCntrlBotoesProcesso_Casamento");
    TbShtBotoesProcesso = CriaComponente<QWidget>(nullptr, "TbShtBotoesProcesso");
    TbShtBotoesCasamento = CriaComponente<QWidget>(nullptr, "TbShtBotoesCasamento");
    // The menu belongs to the form because a tool button does not take ownership of a menu given
    // to it. It is still empty here, and so is the second-copy menu, which MontaAcoes fills once
    // its actions exist.
    PopupMenuProcesso = new QMenu(this);
    PopupMenuProcesso->setObjectName(QStringLiteral("PopupMenuProcesso"));
    auto* bp = new QHBoxLayout(TbShtBotoesProcesso);
    Btn_GED_DigitalizarProcesso = CriaBotao(TbShtBotoesProcesso, "Btn_GED_DigitalizarProcesso", QStringLiteral("Digitalizar "),
                                        QStringLiteral("Gestão Eletrônica de Documentos - Digitalizar documentos"));
    Btn_GED_VisualizarProcesso =
        CriaBotao(TbShtBotoesProcesso, "Btn_GED_VisualizarProcesso", QStringLiteral("Visualizar"),
              QStringLiteral("Gestão Eletrônica de Documentos - Visualizar documentos digitalizados"));
    bp->addWidget(Btn_GED_DigitalizarProcesso);
    bp->addWidget(Btn_GED_VisualizarProcesso);
    BtnDocumentosProcesso = CriaComponente<QToolButton>(TbShtBotoesProcesso, "BtnDocumentosProcesso");
    BtnDocumentosProcesso->setText(QStringLiteral("Documentos Processo"));
    BtnDocumentosProcesso->setMenu(PopupMenuProcesso);
    // A click anywhere on this button opens the menu; it has no action of its own. The second-copy
    // button below uses MenuButtonPopup instead, where only the arrow opens the menu and the rest
    // of the button can be clicked like any other.
    BtnDocumentosProcesso->setPopupMode(QToolButton::InstantPopup);
    bp->addWidget(BtnDocumentosProcesso);
    // No member keeps this button, nor the agenda and proclamation ones that follow. Their object
    // names are the only way the constructor finds them to connect them, so a name changed here
    // must be changed there too.
    bp->addWidget(CriaBotao(TbShtBotoesProcesso, "BtnGerarCasamento", QStringLiteral("Gerar Casamento")));
    bp->addWidget(CriaBotao(TbShtBotoesProcesso, "BtnAgendaCasamentos", QStringLiteral("Agenda de Casamentos")));
    bp->addWidget(CriaBotao(TbShtBotoesProcesso, "BtnNumeracaoEdital", QStringLiteral("Nº Edital"),
                        QStringLiteral("Informar numeração do Livro de Edital de Proclamas")));
    BtnCertidaoHabilitacao = CriaBotao(TbShtBotoesProcesso, "BtnCertidaoHabilitacao", QStringLiteral("Habilitação"),
                                   QStringLiteral("Certidão de Habilitação para Casamento Religioso ou em outra Serventia"));
    bp->addWidget(BtnCertidaoHabilitacao);
    bp->addStretch(1);
    auto* bc = new QHBoxLayout(TbShtBotoesCasamento);
    PopupMenu2Via = new QMenu(this);
    PopupMenu2Via->setObjectName(QStringLiteral("PopupMenu2Via"));
    BtnGerar2ViaCertidao = CriaComponente<QToolButton>(TbShtBotoesCasamento, "BtnGerar2ViaCertidao");
    BtnGerar2ViaCertidao->setText(QStringLiteral("Gerar 2ª Via Certidão"));
    BtnGerar2ViaCertidao->setMenu(PopupMenu2Via);
    BtnGerar2ViaCertidao->setPopupMode(QToolButton::MenuButtonPopup);
    bc->addWidget(BtnGerar2ViaCertidao);
    BtnAverbacao = CriaBotao(TbShtBotoesCasamento, "BtnAverbacao", QStringLiteral("Averbação"));
    BtnGerarCertidao = CriaBotao(TbShtBotoesCasamento, "BtnGerarCertidao", QStringLiteral("Gerar Certidão"));
    BtnGerarTermo = CriaBotao(TbShtBotoesCasamento, "BtnGerarTermo", QStringLiteral("Gerar Termo"));
    Btn_GED_DigitalizarCasamento =
        CriaBotao(TbShtBotoesCasamento, "Btn_GED_DigitalizarCasamento", QStringLiteral("Digitalizar "),
              QStringLiteral("Gestão Eletrônica de Documentos - Digitalizar documentos"));
    Btn_GED_VisualizarCasamento =
        CriaBotao(TbShtBotoesCasamento, "Btn_GED_VisualizarCasamento", QStringLiteral("Visualizar"),
              QStringLiteral("Gestão Eletrônica de Documentos - Visualizar documentos digitalizados"));
    BtnSIG_EX = CriaBotao(TbShtBotoesCasamento, "BtnSIG_EX", QStringLiteral("Selo SIG-EX"));
    for (QPushButton* b : {BtnAverbacao, BtnGerarCertidao, BtnGerarTermo, Btn_GED_DigitalizarCasamento,
                           Btn_GED_VisualizarCasamento, BtnSIG_EX})
        bc->addWidget(b);
    bc->addStretch(1);
    // The order of adding fixes the stack's indexes: 0 for the process buttons and 1 for the
    // marriage buttons. The stack shows one bar at a time and starts with the first.
    PgCntrlBotoesProcesso_Casamento->addWidget(TbShtBotoesProcesso);
    PgCntrlBotoesProcesso_Casamento->addWidget(TbShtBotoesCasamento);
    // The fixed vertical policy holds the bar at its own height, leaving spare room on the search
    // page to the list.
    PgCntrlBotoesProcesso_Casamento->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    if (auto* l = qobject_cast<QBoxLayout*>(TbShtConsulta->layout()))
        l->addWidget(PgCntrlBotoesProcesso_Casamento);

    // A separate change button for marriage entries, placed in the base's title bar. It gets its
    // action later, in MontaAcoes.
    JvNavPanelBtnAlterarCasamento = new TBotaoNavegacao(JvGHPnlTitulo);
    JvNavPanelBtnAlterarCasamento->setObjectName(QStringLiteral("JvNavPanelBtnAlterarCasamento"));
    // The picture of the form's own change button.
    JvNavPanelBtnAlterarCasamento->DefineImagens(ImgLstCadastro24Mono);
    JvNavPanelBtnAlterarCasamento->DefineIndiceImagem(1);
    if (auto* l = qobject_cast<QBoxLayout*>(JvGHPnlTitulo->layout())) {
        // indexOf gives -1 when the base's button is not in this layout, and the new one is then
        // added at the end. Otherwise it lands just to the right: with the base's button at 2, it
        // is inserted at 3.
        const int i = l->indexOf(btnActnAlterar);
        l->insertWidget(i >= 0 ? i + 1 : l->count(), JvNavPanelBtnAlterarCasamento);
    }
    // Hidden until the form shows marriage entries. The double-click handler reads this visibility
    // to tell the two modes apart, so showing the button elsewhere would also turn on altering by
    // double click.
    JvNavPanelBtnAlterarCasamento->hide();
}

// Creates the actions first and then places them, because some appear in more than one menu or
// only on a button. Needs PopupMenu2Via and the navigation button from MontaPaginaConsulta.
void TFrmProcessoCasamento::MontaAcoes()
{
    // The action belongs to the form and is given an object name, by which it can be found.
    // Creating it shows nothing: it stays out of sight until it is added to a menu or a button
    // below.
    auto acao = [this](const char* p_Nome, const QString& p_Texto) {
        auto* a = new QAction(p_Texto, this);
        a->setObjectName(QString::fromLatin1(p_Nome));
        return a;
    };
    // This is the base class's own menu, so the form's entries are appended to whatever it already
    // holds, after a separator.
    QMenu* m = PopupMenuControle;
    m->addSeparator();
    ActnNumeracaoManual = acao("ActnNumeracaoManual", QStringLiteral("Numeração Manual"));
    // A checkable action flips its mark before it emits triggered, so the handler sees the new
    // state: the first click arrives with manual numbering already on.
    ActnNumeracaoManual->setCheckable(true);
    ActnSituacaoRegistro = acao("ActnSituacaoRegistro", QStringLiteral("Situação do Registro"));
    ActnExportarProcessoXML = acao("ActnExportarProcessoXML", QStringLiteral("Exportar Processo para outra Serventia (XML)"));
    ActnImportarProcessoXML = acao("ActnImportarProcessoXML", QStringLiteral("Importar Processo de outra Serventia (XML)"));
    // Nothing reads a process file on this form: the item shows greyed.
    ActnImportarProcessoXML->setEnabled(false);
    ActnSituacaoProcesso = acao("ActnSituacaoProcesso", QStringLiteral("Situação do Processo"));
    ActnNumLivroEdital = acao("ActnNumLivroEdital", QStringLiteral("Nº Livro Edital"));
    ActnGerarMatricula = acao("ActnGerarMatricula", QStringLiteral("Gerar Matrícula"));
    ActnGerarTermo = acao("ActnGerarTermo", QStringLiteral("Gerar Termo"));
    ActnGerarCertidao = acao("ActnGerarCertidao", QStringLiteral("Gerar Certidão"));
    Actn2ViaCertidao = acao("Actn2ViaCertidao", QStringLiteral("Gerar 2ª Via Certidão"));
    Actn2ViaCertidaoCRC = acao("Actn2ViaCertidaoCRC", QStringLiteral("Gerar 2ª Via Certidão - CRC"));
    Actn2ViaCertidaoReduzida = acao("Actn2ViaCertidaoReduzida", QStringLiteral("Gerar 2ª Via Certidão - Reduzida"));
    ActnCertidaoInteiroTeor = acao("ActnCertidaoInteiroTeor", QStringLiteral("Gerar Certidão de Inteiro Teor"));
    ActnAverbacao = acao("ActnAverbacao", QStringLiteral("Averbação"));
    ActnComunicacaoNoivo = acao("ActnComunicacaoNoivo", QStringLiteral("Comunicação de Casamento - Noivo"));
    ActnComunicacaoNoiva = acao("ActnComunicacaoNoiva", QStringLiteral("Comunicação de Casamento - Noiva"));
    ActnComunicacaoNoivoNoiva = acao("ActnComunicacaoNoivoNoiva", QStringLiteral("Comunicação de Casamento - Noivo/Noiva"));
    ActnExcluirProcesso = acao("ActnExcluirProcesso", QStringLiteral("Excluir Processo"));
    ActnDesfazerCasamento = acao("ActnDesfazerCasamento", QStringLiteral("Desfazer Casamento"));
    // Named as the rights catalogue lists it.
    ActnControleSIRC = acao("ControledeenvioaoSIRC1", QStringLiteral("Controle de envio ao SIRC"));
    ActnVerAtosPraticados = acao("ActnVerAtosPraticados", QStringLiteral("Ver Atos Praticados"));
    // This action and the next two are not added to the control menu below. Generating a marriage
    // is reached by its button on the process bar, and altering an entry by the navigation button
    // or a double click.
    ActnGerarCasamento = acao("ActnGerarCasamento", QStringLiteral("Gerar Casamento"));
    ActnCertidaoHabilitacao = acao("ActnCertidaoHabilitacao", QStringLiteral("Gerar Certidão de Habilitação"));
    ActnAlterarCasamento = acao("ActnAlterarCasamento", QStringLiteral("Alterar"));
    ActnAlterarCasamento->setToolTip(QStringLiteral("Alterar o registro selecionado  [F6]"));
    // From here on the button follows the action's state, so enabling or disabling
    // ActnAlterarCasamento is enough to change both.
    JvNavPanelBtnAlterarCasamento->setDefaultAction(ActnAlterarCasamento);

    m->addAction(ActnNumeracaoManual);
    m->addAction(ActnSituacaoRegistro);
    m->addSeparator();
    m->addAction(ActnExportarProcessoXML);
    m->addAction(ActnImportarProcessoXML);
    m->addSeparator();
    m->addAction(ActnSituacaoProcesso);
    m->addAction(ActnNumLivroEdital);
    // The only separator kept in a member, so that it can be reached later, for instance to be
    // hidden along with the registry number action under it.
    SeparadorGerarMatricula = m->addSeparator();
    m->addAction(ActnGerarMatricula);
    m->addSeparator();
    m->addAction(ActnGerarTermo);
    m->addAction(ActnGerarCertidao);
    m->addAction(Actn2ViaCertidao);
    m->addAction(Actn2ViaCertidaoCRC);
    m->addAction(Actn2ViaCertidaoReduzida);
    m->addAction(ActnCertidaoInteiroTeor);
    m->addSeparator();
    m->addAction(ActnAverbacao);
    m->addSeparator();
    m->addAction(ActnComunicacaoNoivo);
    m->addAction(ActnComunicacaoNoiva);
    m->addAction(ActnComunicacaoNoivoNoiva);
    m->addSeparator();
    m->addAction(ActnExcluirProcesso);
    m->addAction(ActnDesfazerCasamento);
    m->addSeparator();
    // A submenu is added empty and keeps this place among the entries, whatever is put into it
    // afterwards.
    MnDocumentosProcesso = m->addMenu(QStringLiteral("Documentos Processo"));
    MnDocumentosProcesso->setObjectName(QStringLiteral("MnDocumentosProcesso"));
    m->addSeparator();
    m->addAction(ActnControleSIRC);
    m->addAction(ActnVerAtosPraticados);

    // The same three action objects are in the control menu too, so enabling, hiding or renaming
    // one takes effect in both places. Only the position in each menu is separate.
    PopupMenu2Via->addAction(Actn2ViaCertidao);
    PopupMenu2Via->addAction(Actn2ViaCertidaoCRC);
    PopupMenu2Via->addAction(Actn2ViaCertidaoReduzida);

    // The registry number entries come from a shared builder that works on the form it is given.
    // It returns the three actions, which are copied into members so that the form can refer to
    // them later.
    const AcoesRegistroCivil::TAcoesMatricula matricula = AcoesRegistroCivil::MontaMenuMatricula(*this);
    MnCopiarMatriculaComEspacos = matricula.ComEspacos;
    MnCopiarMatriculaSemEspacos = matricula.SemEspacos;
    MnGerarMatricula = matricula.Gerar;
    // Called last, when the document menu of the process bar and the submenu of the control menu
    // both exist; no entry has been added to either by the lines above.
    MontaAcoesDocumentos();
}
