// The birth register form's widgets, their layout and the hooks they are wired to.
#include "birth/nascimento/FrmRegistroNascimento.h"

#include "birth/nascimento/CamposNascimento.h"
#include "birth/nascimento/NascimentoCTR.h"
#include "birth/nascimento/PaisSocioafetivos.h"
#include "core/state/InfoConexao.h"
#include "core/widgets/RegistroFormularios.h"
#include "shell/controls/Aparencia.h"
#include "shell/controls/QZ_CheckBox.h"
#include "shell/controls/QZ_ComboSelecao.h"
#include "shell/controls/QZ_DateEdit.h"
#include "shell/controls/QZ_MaskEdit.h"
#include "shell/controls/LarguraCampo.h"
#include "shell/controls/QZ_TextEdit.h"
#include "shell/forms/CatalogoConsultas.h"
#include "shell/forms/PnlPesquisa.h"
#include "shell/pessoas/CopiarPessoas.h"
#include "shell/validadores/QZ_ValidadorDoc.h"
#include "shell/validadores/ValidadorRG.h"

#include <QAction>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScrollArea>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The background of the data pages, as a Windows colour value.
constexpr int COR_FUNDO_PAGINAS = 16250355;

// Returns the same pointer so that creation and naming fit in one expression. The name is a
// QString because the parent and witness pages put names together at run time, such as
// "QZ_TextEdit_Nome" + "Pai".
template <class T>
T* Nomeia(T* p_Controle, const QString& p_Nome)
{
    p_Controle->setObjectName(p_Nome);
    return p_Controle;
}

// The column's size in the entry's mapping: each free-text field is limited to it.
int Tamanho(const char* p_Coluna)
{
    // One empty entry is created on the first call and kept for the whole run, since it serves
    // only to read the mapping. Building one for every field would repeat that work dozens of
    // times.
    static const TNascimentoCTR modelo;
    const TPropriedade* p = modelo.Mapa().Propriedade(QString::fromLatin1(p_Coluna));
    // A column that is not in the mapping, or has no field attached, gives 0 and no error. A
    // misspelt column name therefore shows up only as a text field without its limit.
    return p && p->Campo() ? p->Campo()->Tamanho() : 0;
}

// A null column asks for no limit from the mapping. A size of 0 is also left alone, because
// setting a maximum length of 0 would stop the field from taking any text. In both cases the
// control keeps its own default limit.
TQZ_TextEdit* Texto(QWidget* p_Pai, const QString& p_Nome, const QString& p_Legenda, const char* p_Coluna,
                    TCharCase p_Caixa = ecNormal)
{
    auto* e = Nomeia(new TQZ_TextEdit(p_Pai), p_Nome);
    e->DefineCharCase(p_Caixa);
    if (p_Coluna) {
        const int t = Tamanho(p_Coluna);
        if (t > 0)
            e->setMaxLength(t);
    }
    e->QZ_Label()->setText(p_Legenda);
    return e;
}

// Digits only, at most p_Digitos.
TQZ_MaskEdit* Digitos(QWidget* p_Pai, const QString& p_Nome, const QString& p_Legenda, int p_Digitos)
{
    auto* e = Nomeia(new TQZ_MaskEdit(p_Pai), p_Nome);
    // With p_Digitos = 4 the pattern becomes \d{0,4}: "", "7" and "0012" fit, "12a" does not. The
    // lower bound of 0 lets the field be emptied. The validator is a child of the field and goes
    // with it.
    e->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("\\d{0,%1}").arg(p_Digitos)), e));
    e->setMaxLength(p_Digitos);
    e->QZ_Label()->setText(p_Legenda);
    return e;
}

TQZ_DateEdit* Data(QWidget* p_Pai, const QString& p_Nome, const QString& p_Legenda)
{
    auto* e = Nomeia(new TQZ_DateEdit(p_Pai), p_Nome);
    e->QZ_Label()->setText(p_Legenda);
    return e;
}

// One control class covers several documents on this form, and the mode makes the difference: CPF,
// D.N.V., CEP, phone, PIS, voter card and CNH all come through here.
TQZ_ValidadorDoc* Documento(QWidget* p_Pai, const QString& p_Nome, TMode p_Modo, const QString& p_Legenda)
{
    auto* e = Nomeia(new TQZ_ValidadorDoc(p_Pai), p_Nome);
    e->DefineDOC_Mode(p_Modo);
    e->QZ_Label()->setText(p_Legenda);
    return e;
}

// Each value is written as "code | text", as in "F | Frente". The code comes first, so the text
// can be reworded without touching the codes.
TQZ_ComboSelecao* Combo(QWidget* p_Pai, const QString& p_Nome, const QStringList& p_Valores, const QString& p_Legenda)
{
    auto* c = Nomeia(new TQZ_ComboSelecao(p_Pai), p_Nome);
    c->DefineValues(p_Valores);
    c->QZ_Label()->setText(p_Legenda);
    return c;
}

// p_Tipo selects the lookup the panel opens. Panels are optional unless the caller passes Sim,
// which the header does for the maternity, the birth city and the place of origin.
TPnlPesquisa* Pesquisa(QWidget* p_Pai, const QString& p_Nome, const QString& p_Legenda, int p_Tipo,
                       TObrigatorio p_Obrigatorio = Nao)
{
    auto* p = Nomeia(new TPnlPesquisa(p_Pai), p_Nome);
    ConfiguraConsultaF7(*p, p_Tipo);
    p->DefineCaption(p_Legenda);
    p->DefineObrigatorio(p_Obrigatorio);
    return p;
}

// Takes no column, so unlike Texto it sets no length limit. Tab leaves the field and does not
// insert a tab character.
QPlainTextEdit* Memo(QWidget* p_Pai, const QString& p_Nome)
{
    auto* m = Nomeia(new QPlainTextEdit(p_Pai), p_Nome);
    // Enter moves on; it never breaks a line.
    m->setTabChangesFocus(true);
    return m;
}

}  // namespace

// The order matters. The Monta... methods fill the control members, and the tab list, the
// connections and the event filters further down use those pointers, so the pages must be built
// first. The record object does not exist yet: FormCreate makes it, so nothing here may call
// Nascimento().
TFrmRegistroNascimento::TFrmRegistroNascimento(QWidget* p_Pai)
    : TFrmRegistroCivil(TNascimentoCTR::Especie(), p_Pai)
{
    setObjectName(QStringLiteral("FrmRegistroNascimento"));
    setWindowTitle(QStringLiteral("Registro de Nascimento"));
    LblTitulo->setText(QStringLiteral("Registro de Nascimento"));
    // The controls are parented to the widget inside the scroll area, not to the form, so that
    // they scroll together when the window is too small for them.
    QWidget* fundo = ScrlBxFundoTela->widget();

    GrpBxCabecalho = Nomeia(new QGroupBox(fundo), QStringLiteral("GrpBxCabecalho"));
    QWidget* c = GrpBxCabecalho;
    GrpBxLivroFolhaTermo = Nomeia(new QGroupBox(QStringLiteral("Livro A"), c), QStringLiteral("GrpBxLivroFolhaTermo"));
    QZ_MaskEdit_Livro = Digitos(GrpBxLivroFolhaTermo, QStringLiteral("QZ_MaskEdit_Livro"), QStringLiteral(" Livro"), 8);
    QZ_MaskEdit_Folha = Digitos(GrpBxLivroFolhaTermo, QStringLiteral("QZ_MaskEdit_Folha"), QStringLiteral(" Folha"), 4);
    QZ_ComboSelecao_FrenteVerso = Combo(GrpBxLivroFolhaTermo, QStringLiteral("QZ_ComboSelecao_FrenteVerso"),
                                        {QStringLiteral("F | Frente"), QStringLiteral("V | Verso")}, QStringLiteral(" F/V"));
    // Wide enough for the longer text plus 48 pixels for the rest of the control. If "Frente"
    // measures 40 pixels in the current font, the minimum is 88. Measuring the font keeps the text
    // whole when the font changes.
    QZ_ComboSelecao_FrenteVerso->setMinimumWidth(
        QZ_ComboSelecao_FrenteVerso->fontMetrics().horizontalAdvance(QStringLiteral("Frente")) + 48);
    QZ_MaskEdit_Termo = Digitos(GrpBxLivroFolhaTermo, QStringLiteral("QZ_MaskEdit_Termo"), QStringLiteral(" Termo"), 8);
    auto* gNum = new QGridLayout(GrpBxLivroFolhaTermo);
    gNum->addWidget(QZ_MaskEdit_Livro, 0, 0);
    gNum->addWidget(QZ_MaskEdit_Folha, 0, 1);
    gNum->addWidget(QZ_ComboSelecao_FrenteVerso, 0, 2);
    gNum->addWidget(QZ_MaskEdit_Termo, 0, 3);
    // Disabling the group box disables the four fields inside it as well, so book, page, side and
    // term start out locked together.
    GrpBxLivroFolhaTermo->setEnabled(false);

    PnlPesquisaMaternidade = Pesquisa(c, QStringLiteral("PnlPesquisaMaternidade"), QStringLiteral(" Maternidade"),
                                      TiposConsulta::MATERNIDADES, Sim);
    PnlPesquisaCidadeNascimento = Pesquisa(c, QStringLiteral("PnlPesquisaCidadeNascimento"),
                                           QStringLiteral(" Cidade Nascimento"), TiposConsulta::CIDADES, Sim);
    PnlPesquisaNaturalidade =
        Pesquisa(c, QStringLiteral("PnlPesquisaNaturalidade"), QStringLiteral(" Naturalidade"), TiposConsulta::CIDADES,
                 Sim);
    BtnImportarXML = Nomeia(new QPushButton(QStringLiteral("XML"), c), QStringLiteral("BtnImportarXML"));
    BtnCopiarRegistro = Nomeia(new QPushButton(QStringLiteral("Copiar"), c), QStringLiteral("BtnCopiarRegistro"));
    BtnCopiarRegistro->setToolTip(QStringLiteral("Copiar dados de outro registro"));
    // No limit on the screen: the save refuses a name longer than its column.
    QZ_TextEdit_Nome = Texto(c, QStringLiteral("QZ_TextEdit_Nome"), QStringLiteral(" Nome"), nullptr, ecUpperCase);
    QZ_ValidadorDoc_CPF = Documento(c, QStringLiteral("QZ_ValidadorDoc_CPF"), moCPF, QStringLiteral(" CPF"));
    QZ_ValidadorDoc_DNV = Documento(c, QStringLiteral("QZ_ValidadorDoc_DNV"), moDNV, QStringLiteral(" D.N.V."));
    QZ_ComboSelecao_Sexo = Combo(c, QStringLiteral("QZ_ComboSelecao_Sexo"),
                                 {QStringLiteral("F | Feminino"), QStringLiteral("M | Masculino")}, QStringLiteral(" Sexo"));
    // The codes run from 1 to 5 and then jump to 9, so the position in the list is not the code:
    // "9 | Ignorado" is the sixth entry.
    QZ_ComboSelecao_LocalNascimento =
        Combo(c, QStringLiteral("QZ_ComboSelecao_LocalNascimento"),
              {QStringLiteral("1 | Hospital"), QStringLiteral("2 | Sem internação"), QStringLiteral("3 | Domicílio"),
               QStringLiteral("4 | Via pública"), QStringLiteral("5 | Outro"), QStringLiteral("9 | Ignorado")},
              QStringLiteral(" Local Nascimento"));
    QZ_TextEdit_Declarante =
        Texto(c, QStringLiteral("QZ_TextEdit_Declarante"), QStringLiteral(" Declarante"), "DECLARANTE", ecUpperCase);
    QZ_ComboSelecao_Gemeo = Combo(c, QStringLiteral("QZ_ComboSelecao_Gemeo"),
                                  {QStringLiteral("N | Não"), QStringLiteral("S | Sim")}, QStringLiteral(" Gêmeo"));
    // Code and text are the same number here, from 1 to 6.
    QZ_ComboSelecao_TipoGravidez =
        Combo(c, QStringLiteral("QZ_ComboSelecao_TipoGravidez"),
              {QStringLiteral("1 | 1"), QStringLiteral("2 | 2"), QStringLiteral("3 | 3"), QStringLiteral("4 | 4"),
               QStringLiteral("5 | 5"), QStringLiteral("6 | 6")},
              QStringLiteral(" Tipo Gravidez"));
    QZ_DateEdit_DataNascimento = Data(c, QStringLiteral("QZ_DateEdit_DataNascimento"), QStringLiteral(" Data Nascimento"));
    QZ_DateEdit_DataRegistro = Data(c, QStringLiteral("QZ_DateEdit_DataRegistro"), QStringLiteral(" Data Registro"));
    QZ_MaskEdit_HoraNascimento = Nomeia(new TQZ_MaskEdit(c), QStringLiteral("QZ_MaskEdit_HoraNascimento"));
    QZ_MaskEdit_HoraNascimento->DefineEditMask(QStringLiteral("99:99;1; "));
    QZ_MaskEdit_HoraNascimento->QZ_Label()->setText(QStringLiteral(" Hora"));

    // Five columns of equal stretch. Row 5 uses one column per field, and the wider rows are split
    // as 3 + 2 or take all 5. Row 3 holds nothing.
    auto* gCab = new QGridLayout(GrpBxCabecalho);
    gCab->addWidget(GrpBxLivroFolhaTermo, 0, 0, 1, 3);
    gCab->addWidget(BtnImportarXML, 0, 3);
    gCab->addWidget(BtnCopiarRegistro, 0, 4);
    gCab->addWidget(PnlPesquisaMaternidade, 1, 0, 1, 5);
    gCab->addWidget(PnlPesquisaCidadeNascimento, 2, 0, 1, 3);
    gCab->addWidget(PnlPesquisaNaturalidade, 2, 3, 1, 2);
    gCab->addWidget(QZ_TextEdit_Nome, 4, 0, 1, 3);
    gCab->addWidget(QZ_ValidadorDoc_CPF, 4, 3, 1, 2);
    gCab->addWidget(QZ_ValidadorDoc_DNV, 5, 0);
    gCab->addWidget(QZ_ComboSelecao_Sexo, 5, 1);
    gCab->addWidget(QZ_ComboSelecao_LocalNascimento, 5, 2);
    gCab->addWidget(QZ_ComboSelecao_Gemeo, 5, 3);
    gCab->addWidget(QZ_ComboSelecao_TipoGravidez, 5, 4);
    gCab->addWidget(QZ_DateEdit_DataNascimento, 6, 0);
    gCab->addWidget(QZ_DateEdit_DataRegistro, 6, 1);
    gCab->addWidget(QZ_MaskEdit_HoraNascimento, 6, 2);
    // A declarant of 150 characters: the whole width, its caption above it.
    QZ_TextEdit_Declarante->DefinePosicaoLabel(poslTop);
    gCab->addWidget(QZ_TextEdit_Declarante, 7, 0, 1, 5);
    for (int i = 0; i < 5; ++i)
        gCab->setColumnStretch(i, 1);

    PgCntrlRegistro = Nomeia(new QTabWidget(fundo), QStringLiteral("PgCntrlRegistro"));
    // Both parents share one builder. It fills the struct passed in, and the flag picks the
    // father's or the mother's names, captions and columns.
    TbShtPai = MontaPaginaGenitor(Pai, true);
    TbShtMae = MontaPaginaGenitor(Mae, false);
    // Pages are created without a parent on purpose: addTab in the loop below gives them to the
    // tab widget, which then owns them. A page left out of that list would have no owner.
    TbShtObservacao = Nomeia(new QWidget, QStringLiteral("TbShtObservacao"));
    mmObservacao = Memo(TbShtObservacao, QStringLiteral("mmObservacao"));
    (new QVBoxLayout(TbShtObservacao))->addWidget(mmObservacao);
    TbShtTestemunha = MontaPaginaTestemunhas();
    TbShtMandado = MontaPaginaMandado();
    TbShtIndigena = MontaPaginaIndigena();
    TbShtARogo = Nomeia(new QWidget, QStringLiteral("TbShtARogo"));
    mmARogo = Memo(TbShtARogo, QStringLiteral("mmARogo"));
    (new QVBoxLayout(TbShtARogo))->addWidget(mmARogo);
    TbShtDocumentos = MontaPaginaDocumentos();
    TbShtSocioafetivo = Nomeia(new QWidget, QStringLiteral("TbShtSocioafetivo"));
    // Takes the page by reference and works on it, so the page has to be created first.
    PaisSocioafetivos = new TPaisSocioafetivos(*TbShtSocioafetivo);
    TbShtLocalidade = Nomeia(new QWidget, QStringLiteral("TbShtLocalidade"));
    PnlPesquisaLocalidade = Pesquisa(TbShtLocalidade, QStringLiteral("PnlPesquisaLocalidade"),
                                     QStringLiteral(" Localidade de Registro"), TiposConsulta::LOCALIDADES);
    auto* lLoc = new QVBoxLayout(TbShtLocalidade);
    lLoc->addWidget(PnlPesquisaLocalidade);
    lLoc->addStretch(1);

    // This order is the order of the tabs. The letter after & is the Alt shortcut, and P, M, O, T,
    // J, I, R and N are all different, so a new title should avoid them. The accented titles are
    // plain char literals, which is why they are read as UTF-8 below.
    const std::pair<QWidget*, const char*> paginas[] = {
        {TbShtPai, "  &Pai  "},          {TbShtMae, " &Mãe "},
        {TbShtObservacao, "&Observações"}, {TbShtTestemunha, "&Testemunhas"},
        {TbShtMandado, "Mandado &Judicial"}, {TbShtIndigena, "&Indígena"},
        {TbShtARogo, "A &Rogo"},         {TbShtDocumentos, "A&notações Cadastro"},
        {TbShtSocioafetivo, "Socioafetivo"}, {TbShtLocalidade, "Localidade"}};
    for (const auto& [pagina, titulo] : paginas) {
        // The pages' own background colour (red 243, green 245, blue 247).
        pagina->setAutoFillBackground(true);
        // The palette is copied, changed in its Window role and set back, leaving the other
        // colours alone. Without the automatic fill turned on above, a plain QWidget inside the
        // tabs would not paint this colour itself.
        QPalette p = pagina->palette();
        // A Windows colour value keeps red in the lowest byte and blue in the highest: 247 * 65536
        // + 245 * 256 + 243 = 16250355.
        p.setColor(QPalette::Window, Aparencia::Cor(COR_FUNDO_PAGINAS));
        pagina->setPalette(p);
        PgCntrlRegistro->addTab(pagina, QString::fromUtf8(titulo));
    }

    auto* coluna = new QVBoxLayout(fundo);
    coluna->addWidget(GrpBxCabecalho);
    // Stretch 1 on the tabs alone gives them the spare height, while the header keeps the height
    // it needs.
    coluna->addWidget(PgCntrlRegistro, 1);
    AproximaLinhas(fundo);

    // activated is emitted for a choice made by the user, not when code sets the value. Filling
    // the screen from a record therefore does not run GemeoChange or TipoGravidezChange; code that
    // needs their effect has to call them.
    connect(QZ_ComboSelecao_Gemeo, &QComboBox::activated, this, [this] { GemeoChange(); });
    connect(QZ_ComboSelecao_TipoGravidez, &QComboBox::activated, this, [this] { TipoGravidezChange(); });
    // toggled, unlike activated above, also fires when code changes the check mark, so loading a
    // record that differs from the screen runs IndigenaChange too.
    connect(QZ_CheckBox_Indigena, &QCheckBox::toggled, this, [this] { IndigenaChange(); });
    connect(BtnImportarXML, &QPushButton::clicked, this, [this] { BtnImportarXMLClick(); });
    connect(BtnCopiarRegistro, &QPushButton::clicked, this, [this] { BtnCopiarRegistroClick(); });
    // Connected after the tabs were added, because adding the first tab to an empty tab widget
    // already changes the current page and would run the handler during construction. Later
    // changes made by code, such as the one in FormCreate, do reach it.
    connect(PgCntrlRegistro, &QTabWidget::currentChanged, this, [this] { PgCntrlRegistroChange(); });
    // First in the control menu; usable on the data page only (ExibePagina).
    ActnNumeracaoManual =
        Nomeia(new QAction(QStringLiteral("Numeração Manual"), this), QStringLiteral("ActnNumeracaoManual"));
    ActnNumeracaoManual->setCheckable(true);
    ActnNumeracaoManual->setEnabled(false);
    // value(0) gives a null pointer when the menu is empty, and insertAction with a null position
    // appends. The action therefore ends up first in either case.
    PopupMenuControle->insertAction(PopupMenuControle->actions().value(0), ActnNumeracaoManual);
    // triggered comes from the user choosing the item; calling setChecked from code changes the
    // mark without running the handler.
    connect(ActnNumeracaoManual, &QAction::triggered, this, [this] { ActnNumeracaoManualExecute(); });
    // Uses the same eventFilter as the fields listed below, but this field is not one of those
    // that move between pages.
    QZ_ValidadorDoc_DNV->installEventFilter(this);
    // The fields whose exit by Enter/Tab or Shift+Tab moves between pages.
    for (QWidget* w : std::initializer_list<QWidget*>{
             QZ_TextEdit_Declarante, Pai.Nome, Pai.Avoa, Mae.Nome, Mae.Avoa, mmObservacao, Testemunha1.Nome,
             Testemunha2.Nome, Testemunha2.Endereco, QZ_CheckBox_Adocao, mmAnotacaoMandado,
             PnlPesquisaPostoIndigena->PesquisaComboEdit, mmARogo, QZ_TextEdit_Email, Pai.DataNascimento,
             Mae.DataNascimento, QZ_DateEdit_DataMandado, QZ_DateEdit_DataRANI, QZ_DateEdit_DataNascimento,
             QZ_DateEdit_DataRegistro})
        w->installEventFilter(this);
    // Left for last, when the controls and the manual numbering action already exist.
    MontaAcoes();
}

TFrmRegistroNascimento::~TFrmRegistroNascimento() = default;

// Links the class to its name as text. The text is not checked against the class by the compiler,
// so renaming the class means looking at this string too.
void TFrmRegistroNascimento::Registra()
{
    RegistraClasseFormulario<TFrmRegistroNascimento>(QStringLiteral("TFrmRegistroNascimento"));
}

// The cast is unchecked and the pointer is dereferenced straight away. It relies on FormCreate
// having stored a TNascimentoCTR in gvo_Objeto: before that the pointer is empty and this must not
// be called, and an object of another type there would break it.
TNascimentoCTR& TFrmRegistroNascimento::Nascimento() const { return static_cast<TNascimentoCTR&>(*gvo_Objeto); }

// Creates one parent's page, stores its controls in f and returns the page without a parent for
// the caller to place. f must outlive the form's use of the page, since the copy button keeps a
// reference to it; the Pai and Mae structs passed by the constructor are members and do.
QWidget* TFrmRegistroNascimento::MontaPaginaGenitor(TCamposGenitor& f, bool p_Pai)
{
    const QString s = p_Pai ? QStringLiteral("Pai") : QStringLiteral("Mae");
    auto* pg = Nomeia(new QWidget, p_Pai ? QStringLiteral("TbShtPai") : QStringLiteral("TbShtMae"));
    // Adds the parent's suffix to a base name: n("QZ_TextEdit_Nome") gives "QZ_TextEdit_NomePai"
    // for the father and "QZ_TextEdit_NomeMae" for the mother. It refers to the local s, so it
    // must not be kept after this method returns.
    auto n = [&s](const char* p_Base) { return QString::fromLatin1(p_Base) + s; };
    f.Nome = Texto(pg, n("QZ_TextEdit_Nome"), QStringLiteral(" Nome"), p_Pai ? "NOMEPAI" : "NOMEMAE", ecUpperCase);
    f.CPF = Documento(pg, n("QZ_ValidadorDoc_CPF"), moCPF, QStringLiteral(" CPF"));
    f.OutroDoc = Texto(pg, n("QZ_TextEdit_OutroDoc"), QStringLiteral(" Outro Documento"), p_Pai ? "DOC_PAI" : "DOC_MAE",
                       ecUpperCase);
    f.RG = Nomeia(new TPnlValidadorRG(pg), n("PnlValidadorRG"));
    // A fixed limit for both parents, whereas the RG on the documents page takes its limit from
    // the mapping.
    f.RG->DefineTamanhoMaxRG(25);
    f.RG->setMinimumHeight(26);
    f.Profissao = Texto(pg, n("QZ_TextEdit_Profissao"), QStringLiteral(" Profissão"),
                        p_Pai ? "PROFISSAOPAI" : "PROFISSAOMAE", ecLowerCase);
    // The list of civil statuses depends on which parent it is for, so the two combos may not be
    // swapped.
    f.EstadoCivil = Combo(pg, n("QZ_ComboSelecao_EstadoCivil"), CamposNascimento::EstadosCivis(p_Pai), QStringLiteral(" Estado Civil"));
    f.DataNascimento = Data(pg, n("QZ_DateEdit_DataNascimento"), QStringLiteral(" Data Nascimento"));
    f.Idade = Digitos(pg, n("QZ_MaskEdit_Idade"),
                      p_Pai ? QStringLiteral(" Idade") : QStringLiteral(" Idade da mãe na ocasião do parto"), 3);
    // The suffix rule does not hold for the address columns. The plain ENDERECO, NUMEROPREDIO and
    // BAIRRO belong to the mother, and the father's carry _PAI. Taking the plain ones for the
    // child's or for shared fields would mix up the data.
    f.Endereco = Texto(pg, n("QZ_TextEdit_Endereco"), QStringLiteral(" Endereço"), p_Pai ? "ENDERECO_PAI" : "ENDERECO");
    f.Numero = Texto(pg, n("QZ_TextEdit_Numero"), QStringLiteral(" Número"), p_Pai ? "NUMEROPREDIO_PAI" : "NUMEROPREDIO",
                     ecUpperCase);
    f.Bairro = Texto(pg, n("QZ_TextEdit_Bairro"), QStringLiteral(" Bairro"), p_Pai ? "BAIRRO_PAI" : "BAIRRO");
    f.CEP = Documento(pg, n("QZ_ValidadorDoc_CEP"), moCEP, QStringLiteral(" CEP"));
    f.DDD = Nomeia(new TQZ_MaskEdit(pg), n("QZ_MaskEdit_DDD"));
    f.DDD->DefineEditMask(QStringLiteral("99;0; "));
    f.DDD->QZ_Label()->setText(QStringLiteral(" DDD"));
    f.Telefone = Documento(pg, n("QZ_ValidadorDoc_Telefone"), moCelular, QStringLiteral(" Telefone"));
    f.CidadeResidencia = Pesquisa(pg, n("PnlPesquisaCidadeResidencia"), QStringLiteral(" Cidade Residência"),
                                  TiposConsulta::CIDADES);
    f.Naturalidade = Pesquisa(pg, n("PnlPesquisaNaturalidade"), QStringLiteral(" Naturalidade"),
                              TiposConsulta::CIDADES);
    // These names do not follow the suffix helper either. Only the last letter separates the
    // grandfather from the grandmother, as in AvoPaterno and AvoPaterna, so check it when looking
    // a control up by name.
    f.Avo = Texto(pg, p_Pai ? QStringLiteral("QZ_TextEdit_AvoPaterno") : QStringLiteral("QZ_TextEdit_AvoMaterno"),
                  p_Pai ? QStringLiteral(" Avô Paterno") : QStringLiteral(" Avô Materno"),
                  p_Pai ? "AVOPATERNO" : "AVOMATERNO", ecUpperCase);
    f.Avoa = Texto(pg, p_Pai ? QStringLiteral("QZ_TextEdit_AvoPaterna") : QStringLiteral("QZ_TextEdit_AvoMaterna"),
                   p_Pai ? QStringLiteral(" Avó Paterna") : QStringLiteral(" Avó Materna"),
                   p_Pai ? "AVOPATERNA" : "AVOMATERNA", ecUpperCase);
    f.Copiar = Nomeia(new TCopiarPessoas(pg), n("CopiarPessoas"));
    f.Copiar->setToolTip(QStringLiteral("Copiar dados de pessoas"));
    // Captures the struct by reference, so one handler serves both pages and knows whose fields to
    // fill.
    f.Copiar->OnClick = [this, &f] { CopiarPessoasGenitorClick(f); };
    auto* g = new QGridLayout(pg);
    // The name and its copy button share a nested row over the first three columns. The name takes
    // the spare width, and the button keeps its size at the bottom of the row.
    auto* linhaNome = new QHBoxLayout;
    linhaNome->setContentsMargins(0, 0, 0, 0);
    linhaNome->addWidget(f.Nome, 1);
    linhaNome->addWidget(f.Copiar, 0, Qt::AlignBottom);
    g->addLayout(linhaNome, 0, 0, 1, 3);
    g->addWidget(f.CPF, 0, 3);
    g->addWidget(f.RG, 1, 0, 1, 4);
    // The mother's age has a long caption: two columns.
    g->addWidget(f.DataNascimento, 2, 0);
    g->addWidget(f.Idade, 2, 1, 1, 2);
    g->addWidget(f.EstadoCivil, 2, 3);
    g->addWidget(f.Profissao, 3, 0, 1, 2);
    // A profession shows whole beside its neighbours.
    f.Profissao->setMinimumWidth(LarguraParaCaracteres(*f.Profissao, f.Profissao->maxLength()));
    g->addWidget(f.DDD, 3, 2);
    g->addWidget(f.Telefone, 3, 3);
    g->addWidget(f.Endereco, 4, 0, 1, 2);
    g->addWidget(f.Numero, 4, 2);
    g->addWidget(f.CEP, 4, 3);
    g->addWidget(f.Bairro, 5, 0, 1, 2);
    g->addWidget(f.CidadeResidencia, 6, 0, 1, 2);
    g->addWidget(f.Naturalidade, 6, 2, 1, 2);
    // The grandparents' names of 60 characters share their row in halves.
    auto* avos = new QHBoxLayout;
    avos->setContentsMargins(0, 0, 0, 0);
    avos->addWidget(f.Avo, 1);
    avos->addWidget(f.Avoa, 1);
    g->addLayout(avos, 7, 0, 1, 4);
    // Another document of 150 characters: the whole width, its caption above it.
    f.OutroDoc->DefinePosicaoLabel(poslTop);
    g->addWidget(f.OutroDoc, 8, 0, 1, 4);
    for (int i = 0; i < 4; ++i)
        g->setColumnStretch(i, 1);
    // Rows 0 to 8 hold the fields. The empty row 9 takes the spare height, which keeps them
    // together at the top of the page.
    g->setRowStretch(9, 1);
    return pg;
}

// Builds two equal blocks of controls in one loop, one below the other, and stores them in
// Testemunha1 and Testemunha2. A field added to the loop appears for both witnesses.
QWidget* TFrmRegistroNascimento::MontaPaginaTestemunhas()
{
    auto* pg = Nomeia(new QWidget, QStringLiteral("TbShtTestemunha"));
    auto* g = new QGridLayout(pg);
    int linha = 0;
    // Each pair joins a struct's address with its number. The pointer lets the loop write into the
    // members themselves, and the number picks the name suffix, the caption and the column.
    for (auto [t, i] : {std::pair{&Testemunha1, 1}, std::pair{&Testemunha2, 2}}) {
        const QString s = QString::number(i);
        const std::string n = std::to_string(i);
        // For i = 1 this makes the control "QZ_TextEdit_Testemunha1", captioned " Testemunha 1"
        // and limited to the size of TESTEMUNHA1.
        t->Nome = Texto(pg, QStringLiteral("QZ_TextEdit_Testemunha") + s, QStringLiteral(" Testemunha ") + s,
                        i == 1 ? "TESTEMUNHA1" : "TESTEMUNHA2", ecUpperCase);
        t->Documento = Texto(pg, QStringLiteral("QZ_TextEdit_RGTestemunha") + s, QStringLiteral(" Documento"),
                             i == 1 ? "RGTESTEMUNHA1" : "RGTESTEMUNHA2", ecUpperCase);
        t->Profissao = Texto(pg, QStringLiteral("QZ_TextEdit_ProfissaoTestemunha") + s, QStringLiteral(" Profissão"),
                             i == 1 ? "PROFISSAOTEST1" : "PROFISSAOTEST2", ecLowerCase);
        // No letter case is passed here or for the address, so both keep the text as typed, while
        // name and document go to upper case and the profession to lower case.
        t->Dados = Texto(pg, QStringLiteral("QZ_TextEdit_DadosTestemunha") + s, QStringLiteral(" Outros Dados"),
                         i == 1 ? "DADOSTEST1" : "DADOSTEST2");
        t->Endereco = Texto(pg, QStringLiteral("QZ_TextEdit_EnderecoTestemunha") + s, QStringLiteral(" Endereço"),
                            i == 1 ? "ENDERECOTEST1" : "ENDERECOTEST2");
        // The other data and the address hold 120 characters each: a row of their own.
        g->addWidget(t->Nome, linha, 0, 1, 2);
        g->addWidget(t->Documento, linha, 2);
        g->addWidget(t->Profissao, linha + 1, 0);
        g->addWidget(t->Dados, linha + 2, 0, 1, 3);
        g->addWidget(t->Endereco, linha + 3, 0, 1, 3);
        // Each witness takes four rows: the first uses 0 to 3 and the second 4 to 7. A fifth row
        // in the block means raising this step too, or the blocks would overlap.
        linha += 4;
    }
    // linha is 8 here, the first row after both blocks, and it takes the spare height.
    g->setRowStretch(linha, 1);
    return pg;
}

// The place on the page comes from the grid and not from the order of creation: the notes field is
// created first but sits in the last row.
QWidget* TFrmRegistroNascimento::MontaPaginaMandado()
{
    auto* pg = Nomeia(new QWidget, QStringLiteral("TbShtMandado"));
    mmAnotacaoMandado = Memo(pg, QStringLiteral("mmAnotacaoMandado"));
    QZ_CheckBox_Adocao = Nomeia(new TQZ_CheckBox(pg), QStringLiteral("QZ_CheckBox_Adocao"));
    QZ_CheckBox_Adocao->setText(QStringLiteral("Mandado de Adoção"));
    QZ_DateEdit_DataMandado = Data(pg, QStringLiteral("QZ_DateEdit_DataMandado"), QStringLiteral(" Data Mandado"));
    QZ_TextEdit_NumAutos = Texto(pg, QStringLiteral("QZ_TextEdit_NumAutos"), QStringLiteral(" Nº Autos"), "NUM_AUTOS",
                                 ecUpperCase);
    QZ_TextEdit_NomeJuiz = Texto(pg, QStringLiteral("QZ_TextEdit_NomeJuiz"), QStringLiteral(" Juiz"), "NOMEJUIZ",
                                 ecUpperCase);
    QZ_TextEdit_VaraLocalidade = Texto(pg, QStringLiteral("QZ_TextEdit_VaraLocalidade"),
                                       QStringLiteral(" Vara / Localidade"), "VARALOCALIDADE", ecUpperCase);
    auto* g = new QGridLayout(pg);
    g->addWidget(QZ_CheckBox_Adocao, 0, 0);
    g->addWidget(QZ_DateEdit_DataMandado, 0, 1);
    g->addWidget(QZ_TextEdit_NumAutos, 0, 2);
    g->addWidget(QZ_TextEdit_NomeJuiz, 1, 0, 1, 3);
    g->addWidget(QZ_TextEdit_VaraLocalidade, 2, 0, 1, 3);
    // The caption is not kept in a member because nothing changes it later; the page owns and
    // deletes it.
    g->addWidget(new QLabel(QStringLiteral("Anotações do Mandado"), pg), 3, 0, 1, 3);
    // No stretch row is needed on this page, since a text area grows by itself and takes the spare
    // height.
    g->addWidget(mmAnotacaoMandado, 4, 0, 1, 3);
    return pg;
}

// The check box is a child of the page and the other fields are children of PnlIndigena. That
// split lets the fields be locked as a group while the check box stays usable.
QWidget* TFrmRegistroNascimento::MontaPaginaIndigena()
{
    auto* pg = Nomeia(new QWidget, QStringLiteral("TbShtIndigena"));
    QZ_CheckBox_Indigena = Nomeia(new TQZ_CheckBox(pg), QStringLiteral("QZ_CheckBox_Indigena"));
    QZ_CheckBox_Indigena->setText(QStringLiteral("Registro Indígena"));
    PnlIndigena = Nomeia(new QWidget(pg), QStringLiteral("PnlIndigena"));
    QWidget* p = PnlIndigena;
    PnlPesquisaEtnia = Pesquisa(p, QStringLiteral("PnlPesquisaEtnia"), QStringLiteral(" Etnia"), TiposConsulta::ETNIA);
    PnlPesquisaEtniaPai = Pesquisa(p, QStringLiteral("PnlPesquisaEtniaPai"), QStringLiteral(" Etnia do Pai"),
                                   TiposConsulta::ETNIA);
    PnlPesquisaEtniaMae = Pesquisa(p, QStringLiteral("PnlPesquisaEtniaMae"), QStringLiteral(" Etnia da Mãe"),
                                   TiposConsulta::ETNIA);
    PnlPesquisaPostoIndigena = Pesquisa(p, QStringLiteral("PnlPesquisaPostoIndigena"), QStringLiteral(" Posto Indígena"),
                                        TiposConsulta::POSTO_INDIGENA);
    QZ_TextEdit_RANILivro = Texto(p, QStringLiteral("QZ_TextEdit_RANILivro"), QStringLiteral(" RANI Livro"), "RANI_LIVRO");
    QZ_TextEdit_RANIFolha = Texto(p, QStringLiteral("QZ_TextEdit_RANIFolha"), QStringLiteral(" Folha"), "RANI_FOLHA");
    // The term takes digits only, up to 8, while book and page above are free text limited by
    // their columns.
    QZ_MaskEdit_RANITermo = Digitos(p, QStringLiteral("QZ_MaskEdit_RANITermo"), QStringLiteral(" Termo"), 8);
    QZ_DateEdit_DataRANI = Data(p, QStringLiteral("QZ_DateEdit_DataRANI"), QStringLiteral(" Data Expedição"));
    auto* g = new QGridLayout(p);
    g->addWidget(PnlPesquisaEtnia, 0, 0, 1, 4);
    g->addWidget(PnlPesquisaEtniaPai, 1, 0, 1, 4);
    g->addWidget(PnlPesquisaEtniaMae, 2, 0, 1, 4);
    g->addWidget(QZ_TextEdit_RANILivro, 3, 0);
    g->addWidget(QZ_TextEdit_RANIFolha, 3, 1);
    g->addWidget(QZ_MaskEdit_RANITermo, 3, 2);
    g->addWidget(QZ_DateEdit_DataRANI, 3, 3);
    g->addWidget(PnlPesquisaPostoIndigena, 4, 0, 1, 4);
    // Disables every field of the panel at once, in line with a check box that starts unchecked.
    // The fields have no enabling of their own here, so the panel is the single switch.
    PnlIndigena->setEnabled(false);
    auto* l = new QVBoxLayout(pg);
    l->addWidget(QZ_CheckBox_Indigena);
    l->addWidget(PnlIndigena);
    l->addStretch(1);
    return pg;
}

// Creates the registered person's document fields on one page, in four columns of equal stretch.
// Dates stand beside the document they belong to, so a number and its dates should be moved
// together.
QWidget* TFrmRegistroNascimento::MontaPaginaDocumentos()
{
    auto* pg = Nomeia(new QWidget, QStringLiteral("TbShtDocumentos"));
    PnlValidadorRG = Nomeia(new TPnlValidadorRG(pg), QStringLiteral("PnlValidadorRG"));
    // Follows the size of the RG_NUMERO column, so a change in the mapping reaches this panel
    // without touching the form.
    PnlValidadorRG->DefineTamanhoMaxRG(Tamanho("RG_NUMERO"));
    PnlValidadorRG->setMinimumHeight(26);
    QZ_DateEdit_RGExpedicao = Data(pg, QStringLiteral("QZ_DateEdit_RGExpedicao"), QStringLiteral(" Expedição RG"));
    QZ_ValidadorDoc_PIS = Documento(pg, QStringLiteral("QZ_ValidadorDoc_PIS"), moPIS, QStringLiteral(" PIS/NIS"));
    QZ_DateEdit_PISExpedicao = Data(pg, QStringLiteral("QZ_DateEdit_PISExpedicao"), QStringLiteral(" Expedição PIS"));
    QZ_TextEdit_Passaporte =
        Texto(pg, QStringLiteral("QZ_TextEdit_Passaporte"), QStringLiteral(" Passaporte"), "PASSAPORTE", ecUpperCase);
    QZ_DateEdit_PassaporteExpedicao =
        Data(pg, QStringLiteral("QZ_DateEdit_PassaporteExpedicao"), QStringLiteral(" Expedição"));
    QZ_DateEdit_PassaporteValidade = Data(pg, QStringLiteral("QZ_DateEdit_PassaporteValidade"), QStringLiteral(" Validade"));
    QZ_TextEdit_CartaoSUS =
        Texto(pg, QStringLiteral("QZ_TextEdit_CartaoSUS"), QStringLiteral(" Cartão SUS"), "CARTAO_SUS", ecUpperCase);
    QZ_ValidadorDoc_Titulo = Documento(pg, QStringLiteral("QZ_ValidadorDoc_Titulo"), moTitEleitor, QStringLiteral(" Título Eleitor"));
    QZ_TextEdit_TituloZona =
        Texto(pg, QStringLiteral("QZ_TextEdit_TituloZona"), QStringLiteral(" Zona"), "TITULOELEIT_ZONA", ecUpperCase);
    QZ_TextEdit_TituloSecao =
        Texto(pg, QStringLiteral("QZ_TextEdit_TituloSecao"), QStringLiteral(" Seção"), "TITULOELEIT_SECAO", ecUpperCase);
    PnlPesquisaCidadeTitulo = Pesquisa(pg, QStringLiteral("PnlPesquisaCidadeTitulo"), QStringLiteral(" Cidade do Título"),
                                       TiposConsulta::CIDADES);
    // Code and text are the same except for "NI | Não Informado", which lets the user state that
    // the group is not known instead of leaving the field blank.
    QZ_ComboSelecao_GrupoSanguineo =
        Combo(pg, QStringLiteral("QZ_ComboSelecao_GrupoSanguineo"),
              {QStringLiteral("NI | Não Informado"), QStringLiteral("A+ | A+"), QStringLiteral("A- | A-"),
               QStringLiteral("B+ | B+"), QStringLiteral("B- | B-"), QStringLiteral("O+ | O+"), QStringLiteral("O- | O-"),
               QStringLiteral("AB+ | AB+"), QStringLiteral("AB- | AB-")},
              QStringLiteral(" Grupo Sanguíneo"));
    // Typed in lower case and placed in the last row of fields. It is also one of the fields with
    // the event filter, so leaving it can move on to another page; a field added below it would
    // have to take over that part.
    QZ_TextEdit_Email = Texto(pg, QStringLiteral("QZ_TextEdit_Email"), QStringLiteral(" E-mail"), "EMAIL", ecLowerCase);
    QZ_ValidadorDoc_CNH = Documento(pg, QStringLiteral("QZ_ValidadorDoc_CNH"), moCNH, QStringLiteral(" CNH"));
    QZ_DateEdit_CNHExpedicao = Data(pg, QStringLiteral("QZ_DateEdit_CNHExpedicao"), QStringLiteral(" Expedição CNH"));
    QZ_DateEdit_CNHValidade = Data(pg, QStringLiteral("QZ_DateEdit_CNHValidade"), QStringLiteral(" Validade CNH"));
    LblTituloDocumentos = Nomeia(new QLabel(QStringLiteral("Anotações de Cadastro"), pg),
                                 QStringLiteral("LblTituloDocumentos"));
    // font() gives a copy, so the bold setting has no effect until the font is set back on the
    // label.
    QFont negrito = LblTituloDocumentos->font();
    negrito.setBold(true);
    LblTituloDocumentos->setFont(negrito);
    auto* g = new QGridLayout(pg);
    g->addWidget(LblTituloDocumentos, 0, 0, 1, 4);
    g->addWidget(PnlValidadorRG, 1, 0, 1, 3);
    g->addWidget(QZ_DateEdit_RGExpedicao, 1, 3);
    g->addWidget(QZ_ValidadorDoc_PIS, 2, 0);
    g->addWidget(QZ_DateEdit_PISExpedicao, 2, 1);
    g->addWidget(QZ_TextEdit_CartaoSUS, 2, 2, 1, 2);
    g->addWidget(QZ_TextEdit_Passaporte, 3, 0);
    g->addWidget(QZ_DateEdit_PassaporteExpedicao, 3, 1);
    g->addWidget(QZ_DateEdit_PassaporteValidade, 3, 2);
    g->addWidget(QZ_ComboSelecao_GrupoSanguineo, 3, 3);
    g->addWidget(QZ_ValidadorDoc_Titulo, 4, 0);
    g->addWidget(QZ_TextEdit_TituloZona, 4, 1);
    g->addWidget(QZ_TextEdit_TituloSecao, 4, 2);
    g->addWidget(PnlPesquisaCidadeTitulo, 5, 0, 1, 4);
    g->addWidget(QZ_ValidadorDoc_CNH, 6, 0);
    g->addWidget(QZ_DateEdit_CNHExpedicao, 6, 1);
    g->addWidget(QZ_DateEdit_CNHValidade, 6, 2);
    g->addWidget(QZ_TextEdit_Email, 7, 0, 1, 4);
    for (int i = 0; i < 4; ++i)
        g->setColumnStretch(i, 1);
    // Row 8 is the first empty one and takes the spare height, so the fields stay at the top.
    g->setRowStretch(8, 1);
    return pg;
}

// Puts the form in its starting state after the constructor has built the controls. The base step
// runs first, then the flags are reset, the record object is created and the professions list is
// attached. A failure of that last step does not stop the form from opening.
void TFrmRegistroNascimento::FormCreate(QObject* Sender)
{
    TFrmCadastro::FormCreate(Sender);
    gv_PermiteConsultaVazia = false;
    gv_CodCopiaRegistro = 0;
    gv_ImportarXML = false;
    // From here on Nascimento() may be used. The pointer owns the object: running this again
    // deletes the previous one, so references taken from Nascimento() earlier would no longer be
    // valid.
    gvo_Objeto = std::make_unique<TNascimentoCTR>();
    // Comes after the object is created because a change of page runs PgCntrlRegistroChange. When
    // the father's page is already the current one, no signal is sent.
    PgCntrlRegistro->setCurrentWidget(TbShtPai);
    // Without a file-server folder mapped here the professions are typed without a list.
    try {
        // The folder lookup is inside the try because it may throw as well. The file name is
        // joined without a separator, so the folder text has to end with its own.
        const QString lista = TInfoConexao::PastaSistemaLocal() + QStringLiteral("PROFISSOES.TXT");
        // The four profession fields share one file. If a field throws, those after it are left
        // without a list, and all four still accept typed text.
        for (TQZ_TextEdit* e : {Pai.Profissao, Mae.Profissao, Testemunha1.Profissao, Testemunha2.Profissao})
            e->DefineArquivoLookUpItems(lista);
    } catch (const std::exception&) {
    }
}
