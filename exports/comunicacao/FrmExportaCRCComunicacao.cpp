/*
 * Runs the screen that loads civil marriages, religious marriages and deaths for a period, lets
 * the clerk choose which rows to send, and writes the chosen ones to a text file. Processing fills
 * three in-memory datasets, one per tab, and binds each to its grid. Marking rows edits the ENVIAR
 * field in those datasets and keeps the tab totals and the grand total in step. Exporting walks
 * the same datasets, hands the marked rows to gvo_ComunicacaoCRC, and produces either the file or
 * a log of registries without a code. The export button stays disabled until processing has found
 * at least one row.
 */
#include "exports/comunicacao/FrmExportaCRCComunicacao.h"

#include "core/base/Texto.h"
#include "core/data/DMClient.h"
#include "core/state/DataServidor.h"
#include "core/state/InfoConexao.h"
#include "core/state/UsuarioLogado.h"
#include "core/system/Arquivos.h"
#include "core/system/Mensagem.h"
#include "core/system/PastaPrograma.h"
#include "core/widgets/Processando.h"
#include "core/widgets/RegistroFormularios.h"
#include "exports/FaixaTitulo.h"
#include "documents/word/AbridorDocumento.h"
#include "exports/comunicacao/CRC_Comunicacao.h"
#include "exports/comunicacao/SP_CRC_COM.h"
#include "shell/controls/QZ_DateEdit.h"
#include "shell/controls/QZ_ValidadorNum.h"
#include "shell/empresa/InfoEmpresa.h"
#include "shell/forms/ModeloGrid.h"
#include "shell/forms/MontaColunasGrid.h"

#include <QApplication>
#include <QFile>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QStringEncoder>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

#include <stdexcept>

namespace {

// These are the exact texts stored in ENVIAR. Comparisons are case-sensitive and include the
// accent, so a row counts as marked only when the field holds precisely "SIM".
const QString SIM = QStringLiteral("SIM");
const QString NAO = QStringLiteral("Não");

// The date goes into the SQL text as a quoted literal with year first, so 5 March 2024 becomes
// '2024/03/05' whatever the machine's regional settings.
QString DataProcedimento(TDateTime p_Data)
{
    return QuotedStr(p_Data.Data().toString(QStringLiteral("yyyy/MM/dd")));
}

// The control's own caption gives way to a label of the layout's row.
QLabel* Legenda(QWidget* p_Pai, const char* p_Nome, const QString& p_Texto, QWidget* p_Controle)
{
    auto* l = new QLabel(p_Texto, p_Pai);
    l->setObjectName(QLatin1String(p_Nome));
    l->setBuddy(p_Controle);
    return l;
}

// Returns the pointer it was given, so a control can be created, stripped of its label and
// assigned in one expression. The template keeps the concrete type, which spares the callers a
// cast.
template <class TControle>
TControle* SemLegendaPropria(TControle* p_Controle)
{
    delete p_Controle->QZ_Label();
    return p_Controle;
}

// A total as the clerk reads it: thousands "." removed; 0 when not a number.
int LeTotal(const TQZ_ValidadorNum* p_Total)
{
    // The totals on screen are written by FormataTotal, so "1.234" comes back as 1234. A blank box
    // fails the conversion and reads as 0, the same as a box showing "0".
    bool ok = false;
    const int v = Apara(p_Total->text().remove(QLatin1Char('.'))).toInt(&ok);
    return ok ? v : 0;
}

// The whole number of the text; 0 when it is none.
int Inteiro(const QString& p_Texto)
{
    bool ok = false;
    const int v = Apara(p_Texto).toInt(&ok);
    return ok ? v : 0;
}

}  // namespace

// Builds the widgets first, then connects them, and ends with Limpa. The signal tables copy the
// grid and button pointers, so the tabs must exist before any connection is made.
TFrmExportaCRCComunicacao::TFrmExportaCRCComunicacao(QWidget* p_Pai)
    : QWidget(p_Pai)
{
    setObjectName(QStringLiteral("FrmExportaCRCComunicacao"));
    setWindowTitle(QStringLiteral("Exportar Dados - CRC Comunicação"));

    QFrame* faixa = CriaFaixaTitulo(this, QStringLiteral("EXPORTAÇÃO DE DADOS PARA O CRC - COMUNICAÇÕES"), LblTitulo);

    QZ_DateEdit_Inicio = SemLegendaPropria(new TQZ_DateEdit(this));
    QZ_DateEdit_Inicio->setObjectName(QStringLiteral("QZ_DateEdit_Inicio"));
    QZ_DateEdit_Final = SemLegendaPropria(new TQZ_DateEdit(this));
    QZ_DateEdit_Final->setObjectName(QStringLiteral("QZ_DateEdit_Final"));
    LblPeriodo = Legenda(this, "LblPeriodo", QStringLiteral(" Período de REGISTRO *"), QZ_DateEdit_Inicio);
    LblA = Legenda(this, "LblA", QStringLiteral("  a"), QZ_DateEdit_Final);
    cxButtonProcessar = new QPushButton(QStringLiteral(" Processar"), this);
    cxButtonProcessar->setObjectName(QStringLiteral("cxButtonProcessar"));
    auto* linhaPeriodo = new QHBoxLayout;
    linhaPeriodo->addWidget(LblPeriodo);
    linhaPeriodo->addWidget(QZ_DateEdit_Inicio);
    linhaPeriodo->addWidget(LblA);
    linhaPeriodo->addWidget(QZ_DateEdit_Final);
    linhaPeriodo->addWidget(cxButtonProcessar);
    linhaPeriodo->addStretch(1);

    LblAtencao = new QLabel(
        QStringLiteral(" ATENÇÃO! As comunicações do livro E ainda não estão sendo geradas pelo sistema."), this);
    LblAtencao->setObjectName(QStringLiteral("LblAtencao"));
    LblAtencao->setStyleSheet(QStringLiteral("color: #C00000; font-weight: bold;"));

    PgCntrlPrincipal = new QTabWidget(this);
    PgCntrlPrincipal->setObjectName(QStringLiteral("PgCntrlPrincipal"));
    // CriaAba fills the grid, button and total members through its reference parameters. Until
    // these three calls have run, those members point to nothing usable, which is why their object
    // names are set afterwards.
    PgCntrlPrincipal->addTab(CriaAba(QStringLiteral("TbShtObito"), cxGridDBTableViewObito, BtnMarcarTodosObito,
                                     BtnDesmarcarObito, QZ_ValidadorNum_TotalRegObito,
                                     QStringLiteral(" Total de Óbitos selecionados para envio ao CRC/SIRC"),
                                     QStringLiteral("Óbito")),
                             QStringLiteral("Óbito  "));
    PgCntrlPrincipal->addTab(CriaAba(QStringLiteral("TbShtCasamentoCivil"), cxGridDBTableViewCasaCivil,
                                     BtnMarcarTodosCasaCivil, BtnDesmarcarCasaCivil,
                                     QZ_ValidadorNum_TotRegCasamentoCivil,
                                     QStringLiteral(" Total de Casamento Civil selecionados para envio ao CRC/SIRC"),
                                     QStringLiteral("Casamento Civil")),
                             QStringLiteral("Casamento Civil"));
    PgCntrlPrincipal->addTab(
        CriaAba(QStringLiteral("TbShtCasamentoReligioso"), cxGridDBTableViewCasaReligioso, cxButtonSelecCasamento,
                BtnDesmarcarCasaRel, QZ_ValidadorNum_TotRegCasamentoReligioso,
                QStringLiteral(" Total de Casamento Religioso/UE selecionados para envio ao CRC/SIRC"),
                QStringLiteral("Casamento Religioso")),
        QStringLiteral("Casamento Religioso"));
    cxGridDBTableViewObito->setObjectName(QStringLiteral("cxGridDBTableViewObito"));
    cxGridDBTableViewCasaCivil->setObjectName(QStringLiteral("cxGridDBTableViewCasaCivil"));
    cxGridDBTableViewCasaReligioso->setObjectName(QStringLiteral("cxGridDBTableViewCasaReligioso"));
    BtnMarcarTodosObito->setObjectName(QStringLiteral("BtnMarcarTodosObito"));
    BtnMarcarTodosCasaCivil->setObjectName(QStringLiteral("BtnMarcarTodosCasaCivil"));
    cxButtonSelecCasamento->setObjectName(QStringLiteral("cxButtonSelecCasamento"));
    BtnDesmarcarObito->setObjectName(QStringLiteral("BtnDesmarcarObito"));
    BtnDesmarcarCasaCivil->setObjectName(QStringLiteral("BtnDesmarcarCasaCivil"));
    BtnDesmarcarCasaRel->setObjectName(QStringLiteral("BtnDesmarcarCasaRel"));
    QZ_ValidadorNum_TotalRegObito->setObjectName(QStringLiteral("QZ_ValidadorNum_TotalRegObito"));
    QZ_ValidadorNum_TotRegCasamentoCivil->setObjectName(QStringLiteral("QZ_ValidadorNum_TotRegCasamentoCivil"));
    QZ_ValidadorNum_TotRegCasamentoReligioso->setObjectName(
        QStringLiteral("QZ_ValidadorNum_TotRegCasamentoReligioso"));

    QZ_ValidadorNum_ToRegExport = SemLegendaPropria(new TQZ_ValidadorNum(this));
    QZ_ValidadorNum_ToRegExport->setObjectName(QStringLiteral("QZ_ValidadorNum_ToRegExport"));
    QZ_ValidadorNum_ToRegExport->setReadOnly(true);
    QZ_ValidadorNum_ToRegExport->setMaximumWidth(QZ_ValidadorNum_ToRegExport->fontMetrics().averageCharWidth() * 12);
    LblVersaoLayoutXML = new QLabel(this);
    LblVersaoLayoutXML->setObjectName(QStringLiteral("LblVersaoLayoutXML"));
    BtBtnExportaTXT = new QPushButton(QStringLiteral("Gerar  Arquivo (TXT)"), this);
    BtBtnExportaTXT->setObjectName(QStringLiteral("BtBtnExportaTXT"));
    auto* rodape = new QHBoxLayout;
    rodape->addWidget(Legenda(this, "LblToRegExport",
                              QStringLiteral(" Total Geral de Registros selecionados para envio ao CRC/SIRC"),
                              QZ_ValidadorNum_ToRegExport));
    rodape->addWidget(QZ_ValidadorNum_ToRegExport);
    rodape->addStretch(1);
    rodape->addWidget(LblVersaoLayoutXML);
    rodape->addWidget(BtBtnExportaTXT);

    auto* tela = new QVBoxLayout(this);
    tela->addWidget(faixa);
    tela->addLayout(linhaPeriodo);
    tela->addWidget(LblAtencao);
    tela->addWidget(PgCntrlPrincipal, 1);
    tela->addLayout(rodape);

    connect(cxButtonProcessar, &QPushButton::clicked, this, &TFrmExportaCRCComunicacao::cxButtonProcessarClick);
    connect(BtBtnExportaTXT, &QPushButton::clicked, this, &TFrmExportaCRCComunicacao::BtBtnExportaTXTClick);
    // Each row ties a button to the grid it acts on and the text it writes to ENVIAR. A new tab
    // needs two rows here, one to mark and one to unmark.
    const struct {
        QPushButton* botao;
        QTableView* grid;
        const QString& valor;
    } marcas[] = {
        {BtnMarcarTodosObito, cxGridDBTableViewObito, SIM},
        {BtnDesmarcarObito, cxGridDBTableViewObito, NAO},
        {BtnMarcarTodosCasaCivil, cxGridDBTableViewCasaCivil, SIM},
        {BtnDesmarcarCasaCivil, cxGridDBTableViewCasaCivil, NAO},
        {cxButtonSelecCasamento, cxGridDBTableViewCasaReligioso, SIM},
        {BtnDesmarcarCasaRel, cxGridDBTableViewCasaReligioso, NAO},
    };
    for (const auto& m : marcas) {
        QTableView* grid = m.grid;
        // The table holds only a reference to the text, and both the table and the loop variable
        // vanish with the constructor. The lambda therefore captures its own copies of the grid
        // pointer and the text.
        const QString valor = m.valor;
        connect(m.botao, &QPushButton::clicked, this, [this, grid, valor] {
            MarcaTodos(AbaDoGrid(grid), valor);
            grid->viewport()->update();
        });
    }
    // Every grid gets the same two ways of toggling a row: the space key through eventFilter and a
    // click on the ENVIAR column. Clicks on other columns only select the row.
    for (QTableView* grid : {cxGridDBTableViewObito, cxGridDBTableViewCasaCivil, cxGridDBTableViewCasaReligioso}) {
        grid->installEventFilter(this);
        connect(grid, &QTableView::clicked, this, [this, grid](const QModelIndex& p_Indice) {
            TModeloGrid* modelo = ModeloGridDe(*grid);
            if (!modelo || p_Indice.column() != modelo->ColunaDoCampo(QStringLiteral("ENVIAR")))
                return;
            AlternaLinha(AbaDoGrid(grid), modelo->mapToSource(p_Indice).row());
        });
    }
    // Limpa reads the grids, totals and export button, so it can run only once all of them have
    // been created. It gives the form its empty starting state.
    Limpa();
}

// The models are deleted in the body because the dataset members are destroyed right after it,
// while the child grids survive until the QWidget base cleans up. Leaving the models to a later
// step would let them outlive the data they read.
TFrmExportaCRCComunicacao::~TFrmExportaCRCComunicacao()
{
    // The grids' models read the datasets: they go first.
    for (QTableView* grid : {cxGridDBTableViewObito, cxGridDBTableViewCasaCivil, cxGridDBTableViewCasaReligioso})
        delete grid->model();
}

// The class is registered under its name as plain text, so renaming the class does not update the
// string.
void TFrmExportaCRCComunicacao::Registra()
{
    RegistraClasseFormulario<TFrmExportaCRCComunicacao>(QStringLiteral("TFrmExportaCRCComunicacao"));
}

// Builds one tab and returns its page without a parent; addTab in the caller takes ownership. The
// grid, buttons and total are handed back through the reference parameters, while the widgets
// inside belong to the page.
QWidget* TFrmExportaCRCComunicacao::CriaAba(const QString& p_Nome, QTableView*& p_Grid, QPushButton*& p_Marcar,
                                            QPushButton*& p_Desmarcar, TQZ_ValidadorNum*& p_Total,
                                            const QString& p_Legenda, const QString& p_Tipo)
{
    auto* aba = new QWidget;
    aba->setObjectName(p_Nome);
    p_Grid = new QTableView(aba);
    // Cells cannot be edited directly. ENVIAR changes only through AlternaLinha and MarcaTodos,
    // which adjust the totals along with the field.
    p_Grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    p_Grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    p_Grid->setSelectionMode(QAbstractItemView::SingleSelection);
    p_Grid->setStyleSheet(QStringLiteral(
        "QTableView { selection-background-color: #1F4E79; selection-color: white; }"));
    p_Marcar = new QPushButton(QStringLiteral(" Marcar Todos"), aba);
    p_Marcar->setToolTip(QStringLiteral("Marcar todos os Registros de ") + p_Tipo);
    p_Desmarcar = new QPushButton(QStringLiteral(" Desmarcar Todos"), aba);
    p_Desmarcar->setToolTip(QStringLiteral("Desmarcar todos os Registros de ") + p_Tipo);
    p_Total = SemLegendaPropria(new TQZ_ValidadorNum(aba));
    p_Total->setReadOnly(true);
    p_Total->setMaximumWidth(p_Total->fontMetrics().averageCharWidth() * 12);
    auto* linha = new QHBoxLayout;
    linha->addWidget(p_Marcar);
    linha->addWidget(p_Desmarcar);
    linha->addStretch(1);
    auto* legenda = new QLabel(p_Legenda, aba);
    // Skips the five letters of "TbSht", so "TbShtObito" gives a label named "LblObito". A page
    // name with a different prefix length would yield a wrongly cut label name.
    legenda->setObjectName(QStringLiteral("Lbl") + p_Nome.mid(5));
    legenda->setBuddy(p_Total);
    linha->addWidget(legenda);
    linha->addWidget(p_Total);
    auto* layout = new QVBoxLayout(aba);
    layout->addWidget(p_Grid, 1);
    layout->addLayout(linha);
    return aba;
}

void TFrmExportaCRCComunicacao::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    // A widget receives a show event every time it is shown again, for example after being hidden
    // or minimised. The flag limits FormShow to the first one; otherwise the dates typed by the
    // clerk would be replaced by today's.
    if (!m_Mostrado) {
        m_Mostrado = true;
        FormShow();
    }
}

// Makes the space key toggle the current row in any of the three grids. The key is consumed even
// when there is nothing to toggle, so the table's own handling of space never runs; all other
// events go on to QWidget.
bool TFrmExportaCRCComunicacao::eventFilter(QObject* p_Objeto, QEvent* p_Evento)
{
    if (p_Evento->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(p_Evento)->key() == Qt::Key_Space)
        if (auto* grid = qobject_cast<QTableView*>(p_Objeto)) {
            const TAba aba = AbaDoGrid(grid);
            // The view's row can differ from the dataset's row because the grid's model maps
            // between them. mapToSource gives the dataset position that AlternaLinha expects. With
            // no valid current cell, the dataset's own current record is used, less one because
            // record numbers start at 1 and rows at 0.
            TModeloGrid* modelo = ModeloGridDe(*grid);
            if (modelo && grid->currentIndex().isValid())
                AlternaLinha(aba, modelo->mapToSource(grid->currentIndex()).row());
            else if (aba.dataSet->Ativo() && !aba.dataSet->Vazio())
                AlternaLinha(aba, aba.dataSet->NumeroRegistro() - 1);
            return true;
        }
    return QWidget::eventFilter(p_Objeto, p_Evento);
}

// Sets the first-show state: first tab, export disabled, and both ends of the period on the same
// day.
void TFrmExportaCRCComunicacao::FormShow()
{
    PgCntrlPrincipal->setCurrentIndex(0);
    BtBtnExportaTXT->setEnabled(false);
    // The server's date is preferred, and the local date serves only when the server value is
    // empty.
    TDateTime hoje = DataServidor::Valor();
    if (hoje.Vazia())
        hoje = TDateTime::Hoje();
    QZ_DateEdit_Inicio->DefineData(hoje);
    QZ_DateEdit_Final->DefineData(hoje);
    LblVersaoLayoutXML->setText(QStringLiteral("XML: Versão do layout: 2.7"));
    if (QZ_DateEdit_Inicio->isVisible())
        QZ_DateEdit_Inicio->setFocus();
}

// Builds the query for the civil marriage tab. Both dates are substituted in a single arg call.
// GeraRegistros reads these columns by name, so removing one here also requires a change there.
QString TFrmExportaCRCComunicacao::SqlCasamCivil(TDateTime p_Inicio, TDateTime p_Final)
{
    return QStringLiteral("SELECT ENVIAR, CARTORIO_RECEBEDOR, NASC_CASA, DATA_NASC_CASA, DATA_REGISTRO_CASA, "
                          "NOME_ADOTADO_NOIVO, NOME_NOIVO, NOME_ADOTADO_NOIVA, NOME_NOIVA, NOME_PAI_NOIVO, "
                          "NOME_MAE_NOIVO, NUM_LIVRO_ATO, NUM_FOLHA_ATO, NUM_REGISTRO_ATO, NUM_LIVRO_ANOTADO, "
                          "NUM_FOLHA_ANOTADO, NUM_REGISTRO_ANOTADO, SEXO, OBSERVACAO, NOME_CARTORIOSP, "
                          "COD_CARTORIOSP FROM SP_CRC_COM_CASACIV(%1, %2) "
                          "ORDER BY NUM_LIVRO_ATO, NUM_FOLHA_ATO, NUM_REGISTRO_ATO")
        .arg(DataProcedimento(p_Inicio), DataProcedimento(p_Final));
}

// Adds to the civil columns the religious date, the marriage type and the fields ending in UE.
// GeraRegistros uses TIPO_CASAMENTO to recognise a conversion of a stable union and the UE fields
// to compose its text.
QString TFrmExportaCRCComunicacao::SqlCasamRel(TDateTime p_Inicio, TDateTime p_Final)
{
    return QStringLiteral("SELECT ENVIAR, CARTORIO_RECEBEDOR, NASC_CASA, DATA_NASC_CASA, DATA_REGISTRO_CASA, "
                          "DATA_RELIGIOSO, TIPO_CASAMENTO, NOME_ADOTADO_NOIVO, NOME_NOIVO, NOME_ADOTADO_NOIVA, "
                          "NOME_NOIVA, NOME_PAI_NOIVO, NOME_MAE_NOIVO, NUM_LIVRO_ATO, NUM_FOLHA_ATO, "
                          "NUM_REGISTRO_ATO, NUM_LIVRO_ANOTADO, NUM_FOLHA_ANOTADO, NUM_REGISTRO_ANOTADO, SEXO, "
                          "OBSERVACAO, NOME_CARTORIOSP, COD_CARTORIOSP, DATAPROLATADAUE, NOMEJUIZUE, "
                          "VARALOCALJUIZUE, DATAJULGADOUE, NUMEROAUTOS, DIAINICIOUE, MESINICIOUE, ANOINICIOUE "
                          "FROM SP_CRC_COM_CASAREL(%1, %2) ORDER BY NUM_LIVRO_ATO, NUM_FOLHA_ATO, NUM_REGISTRO_ATO")
        .arg(DataProcedimento(p_Inicio), DataProcedimento(p_Final));
}

// DATA_NASC, DATA_CASA and the three columns ending in CALC are here for AjustaLinhaObito, which
// reads the first two and fills the others. The ordering by book, page and entry is also the order
// in which GeraRegistros walks the rows.
QString TFrmExportaCRCComunicacao::SqlObito(TDateTime p_Inicio, TDateTime p_Final)
{
    return QStringLiteral("SELECT ENVIAR, CARTORIO_RECEBEDOR, NOME_FALECIDO, MAE_FALECIDO, PAI_FALECIDO, "
                          "DATA_NASC_CASA, DATA_OBITO, DATA_REG_OBITO, MUNICIPIO_FALECIMENTO, CARTORIO_REMETENTE, "
                          "NOME_MARIDO_ESPOSA, NUM_LIVRO_ATO, NUM_FOLHA_ATO, NUM_REG_ATO, SEXO, OBSERVACAO, "
                          "NASC_CASA, NUM_LIVRO_ANOTADO, NUM_FOLHA_ANOTADO, NUM_REG_ANOTADO, NOME_CARTORIOSP, "
                          "COD_CARTORIOSP, DATA_NASC, DATA_CASA, NUM_LIVRO_ANOTADO_CALC, NUM_FOLHA_ANOTADO_CALC, "
                          "NUM_REG_ANOTADO_CALC FROM SP_CRC_COM_OBITO(%1, %2) "
                          "ORDER BY NUM_LIVRO_ATO, NUM_FOLHA_ATO, NUM_REG_ATO")
        .arg(DataProcedimento(p_Inicio), DataProcedimento(p_Final));
}

// Writes a whole number with "." between thousands, the form LeTotal can read back. p_ZeroVazio
// chooses whether zero appears as a blank box or as "0".
QString TFrmExportaCRCComunicacao::FormataTotal(int p_Valor, bool p_ZeroVazio)
{
    if (p_Valor == 0)
        return p_ZeroVazio ? QString() : QStringLiteral("0");
    // The sign is set aside so the grouping counts digits only. Working from the right keeps
    // earlier positions valid: 1234567 has seven digits, so dots go in at 4 and then at 1, giving
    // "1.234.567". A three-digit number starts at 0 and gets none.
    QString digitos = QString::number(qAbs(p_Valor));
    for (qsizetype i = digitos.size() - 3; i > 0; i -= 3)
        digitos.insert(i, QLatin1Char('.'));
    return p_Valor < 0 ? QLatin1Char('-') + digitos : digitos;
}

// Completes the current death row from the book in which the note is to be made. An "A" book marks
// the row "N" and uses the birth date; a "B" book marks it "C" and uses the marriage date. Any
// other first letter leaves NASC_CASA and its date as loaded.
void TFrmExportaCRCComunicacao::AjustaLinhaObito(TDataSetMemoria& p_Obito)
{
    const QString livro = p_Obito.CampoPorNome(QStringLiteral("NUM_LIVRO_ANOTADO")).ComoTexto();
    p_Obito.Edita();
    const auto copia = [&p_Obito](const char* p_Para, const char* p_De) {
        const TDateTime d = p_Obito.CampoPorNome(QLatin1String(p_De)).ComoDataHora();
        // An empty source date is not copied, so the value already in DATA_NASC_CASA survives.
        if (d.Valor() > 0)
            p_Obito.CampoPorNome(QLatin1String(p_Para)).DefineDataHora(d);
    };
    if (livro.startsWith(QLatin1Char('A'))) {
        p_Obito.CampoPorNome(QStringLiteral("NASC_CASA")).DefineValor(QStringLiteral("N"));
        copia("DATA_NASC_CASA", "DATA_NASC");
    } else if (livro.startsWith(QLatin1Char('B'))) {
        p_Obito.CampoPorNome(QStringLiteral("NASC_CASA")).DefineValor(QStringLiteral("C"));
        copia("DATA_NASC_CASA", "DATA_CASA");
    }
    // The page and entry arrive as text and are stored again as whole numbers. Text that is not a
    // number, including an empty one, becomes 0.
    p_Obito.CampoPorNome(QStringLiteral("NUM_FOLHA_ANOTADO_CALC"))
        .DefineValor(Inteiro(p_Obito.CampoPorNome(QStringLiteral("NUM_FOLHA_ANOTADO")).ComoTexto()));
    p_Obito.CampoPorNome(QStringLiteral("NUM_REG_ANOTADO_CALC"))
        .DefineValor(Inteiro(p_Obito.CampoPorNome(QStringLiteral("NUM_REG_ANOTADO")).ComoTexto()));
    // The book after its letter: "A1/2" is book 12, and the form's "A-1234" book 1234.
    QString numero = livro.mid(1, 5);
    // For "A1/2" the cut leaves "1/2" and dropping the slash gives 12. For "A-1234" it leaves
    // "-1234", and the leading hyphen must go or the book would be read as a negative number.
    numero.remove(QLatin1Char('/'));
    if (numero.startsWith(QLatin1Char('-')))
        numero.remove(0, 1);
    p_Obito.CampoPorNome(QStringLiteral("NUM_LIVRO_ANOTADO_CALC")).DefineValor(Inteiro(numero));
    p_Obito.Grava();
}

// Returns the screen to its empty state, both at construction and at the start of each processing
// run. A grid without a model is simply skipped.
void TFrmExportaCRCComunicacao::Limpa()
{
    for (QTableView* grid : {cxGridDBTableViewObito, cxGridDBTableViewCasaCivil, cxGridDBTableViewCasaReligioso})
        if (TModeloGrid* modelo = ModeloGridDe(*grid)) {
            // The model is detached before it is deleted, and all models go before the datasets
            // are closed, since they read from them.
            grid->setModel(nullptr);
            delete modelo;
        }
    for (TDataSetMemoria* ds : {&m_CDSCasamCivil, &m_CDSCasamRel, &m_CDSObito})
        ds->Fecha();
    for (TQZ_ValidadorNum* t : {QZ_ValidadorNum_TotalRegObito, QZ_ValidadorNum_TotRegCasamentoCivil,
                                QZ_ValidadorNum_TotRegCasamentoReligioso, QZ_ValidadorNum_ToRegExport})
        t->clear();
    BtBtnExportaTXT->setEnabled(false);
}

// Points the dataset at its provider, replaces its command and opens it. Returns false when
// opening throws, after showing the error, or when the dataset does not end up active. The caller
// need not report the failure again.
bool TFrmExportaCRCComunicacao::Carrega(TDataSetMemoria& p_DataSet, int p_Provedor, const QString& p_Sql)
{
    if (TDMClient* cliente = DMClient())
        cliente->SetRemoteServer(p_DataSet, p_Provedor);
    // The dataset is closed before its command text changes, so a previous result is not left open
    // under the new query.
    p_DataSet.Fecha();
    p_DataSet.DefineTextoComando(p_Sql);
    try {
        p_DataSet.Abre();
    } catch (const std::exception& e) {
        ExibeMensagem(0, QString::fromUtf8(e.what()), MSG_ERRO);
        return false;
    }
    return p_DataSet.Ativo();
}

// Loads the three tabs for the chosen period and enables the export if any of them has rows.
// Clearing comes before the date checks, so a missing date leaves an empty screen instead of
// results from an earlier period.
void TFrmExportaCRCComunicacao::cxButtonProcessarClick()
{
    Limpa();
    if (QZ_DateEdit_Inicio->Data().Vazia()) {
        CaixaMensagemSistema(QStringLiteral("Informe a data Inicial."), QStringLiteral("DUXOR"), MSG_INFORMACAO);
        QZ_DateEdit_Inicio->setFocus();
        return;
    }
    if (QZ_DateEdit_Final->Data().Vazia()) {
        CaixaMensagemSistema(QStringLiteral("Informe a data Final."), QStringLiteral("DUXOR"), MSG_INFORMACAO);
        QZ_DateEdit_Final->setFocus();
        return;
    }
    BtBtnExportaTXT->setEnabled(false);
    gv_TemInformacao = false;
    gv_TotalExportar = 0;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    std::unique_ptr<TfrmProcessando> processando(MostraProcessando(this, QStringLiteral("Processando")));
    const TDateTime inicio = QZ_DateEdit_Inicio->Data();
    const TDateTime fim = QZ_DateEdit_Final->Data();
    // These describe the grid columns for each dataset. Being static, they are built once and
    // remain valid after the method returns.
    static const TSP_CRC_COM_CasaCivCTR civil;
    static const TSP_CRC_COM_CasaRelCTR religioso;
    static const TSP_CRC_COM_ObitoCTR obito;
    // Ties together everything one tab needs: dataset, provider number, query, column description,
    // grid and total. The rows are processed in this order, and the provider number must match the
    // procedure named in the query.
    const struct {
        TDataSetMemoria& dataSet;
        int provedor;
        QString sql;
        const TModel* classe;
        QTableView* grid;
        TQZ_ValidadorNum* total;
    } abas[] = {
        {m_CDSCasamCivil, 0, SqlCasamCivil(inicio, fim), &civil, cxGridDBTableViewCasaCivil,
         QZ_ValidadorNum_TotRegCasamentoCivil},
        {m_CDSCasamRel, 3, SqlCasamRel(inicio, fim), &religioso, cxGridDBTableViewCasaReligioso,
         QZ_ValidadorNum_TotRegCasamentoReligioso},
        {m_CDSObito, 2, SqlObito(inicio, fim), &obito, cxGridDBTableViewObito, QZ_ValidadorNum_TotalRegObito},
    };
    bool carregou = true;
    for (const auto& a : abas) {
        // The first failure ends the loop. Tabs loaded before it keep their rows and totals, but
        // the method returns before the export button can be enabled.
        if (!Carrega(a.dataSet, a.provedor, a.sql)) {
            carregou = false;
            break;
        }
        // Comparing addresses singles out the death dataset. Its rows are completed before
        // MontaColunasGrid binds the grid, so the grid starts from the final values.
        if (&a.dataSet == &m_CDSObito)
            for (m_CDSObito.Primeiro(); !m_CDSObito.Fim(); m_CDSObito.Proximo())
                AjustaLinhaObito(m_CDSObito);
        MontaColunasGrid(a.classe, a.dataSet, *a.grid, true, QString());
        // The starting total is the number of loaded rows, so each row counts as selected at this
        // point. With 10 civil, 5 religious and 20 death rows the grand total goes from 10 to 15
        // and then 35.
        a.total->setText(FormataTotal(a.dataSet.QuantidadeRegistros(), true));
        gv_TotalExportar += a.dataSet.QuantidadeRegistros();
        QZ_ValidadorNum_ToRegExport->setText(FormataTotal(gv_TotalExportar, true));
    }
    for (TDataSetMemoria* ds : {&m_CDSCasamCivil, &m_CDSCasamRel, &m_CDSObito})
        if (ds->Ativo()) {
            // Filling the grids and adjusting the deaths can leave a dataset past its last row, so
            // each active one is put back on its first. One non-empty dataset is enough to allow
            // the export.
            ds->Primeiro();
            gv_TemInformacao = gv_TemInformacao || !ds->Vazio();
        }
    // The progress window and wait cursor are removed before any closing message, so the dialog is
    // not shown behind them or under a busy cursor.
    processando.reset();
    QApplication::restoreOverrideCursor();
    if (!carregou)
        return;
    if (gv_TemInformacao)
        BtBtnExportaTXT->setEnabled(true);
    else
        ExibeMensagem(0, QStringLiteral("Nenhum registro Localizado para\r\ngeração do Arquivo."), MSG_INFORMACAO);
}

// Groups the dataset, grid and total that belong to a grid. The pointers refer to the form's own
// members, so the caller must not delete them. Any object other than the death or civil grid is
// answered with the religious tab.
TFrmExportaCRCComunicacao::TAba TFrmExportaCRCComunicacao::AbaDoGrid(const QObject* p_Grid)
{
    if (p_Grid == cxGridDBTableViewObito)
        return {&m_CDSObito, cxGridDBTableViewObito, QZ_ValidadorNum_TotalRegObito};
    if (p_Grid == cxGridDBTableViewCasaCivil)
        return {&m_CDSCasamCivil, cxGridDBTableViewCasaCivil, QZ_ValidadorNum_TotRegCasamentoCivil};
    return {&m_CDSCasamRel, cxGridDBTableViewCasaReligioso, QZ_ValidadorNum_TotRegCasamentoReligioso};
}

// Flips ENVIAR on one row and moves both totals by one. p_Linha is a dataset row starting at 0,
// not a row of the view. A closed or empty dataset, or a row out of range, changes no record and
// only rewrites the grand total.
void TFrmExportaCRCComunicacao::AlternaLinha(const TAba& p_Aba, int p_Linha)
{
    const int totalAba = LeTotal(p_Aba.total);
    const int totalGeral = LeTotal(QZ_ValidadorNum_ToRegExport);
    TDataSetMemoria& ds = *p_Aba.dataSet;
    if (ds.Ativo() && !ds.Vazio() && p_Linha >= 0 && p_Linha < ds.QuantidadeRegistros()) {
        ds.DefineNumeroRegistro(p_Linha + 1);
        TCampoMemoria& enviar = ds.CampoPorNome(QStringLiteral("ENVIAR"));
        // Anything other than "SIM", including an empty field, counts as unmarked and becomes
        // "SIM" on the first toggle.
        const bool marcada = enviar.ComoTexto() == SIM;
        ds.Edita();
        enviar.DefineValor(marcada ? NAO : SIM);
        ds.Grava();
        const int novoAba = totalAba + (marcada ? -1 : 1);
        p_Aba.total->setText(FormataTotal(novoAba, false));
        // The grand total moves by the same difference as the tab. With 10 in the tab and 25
        // overall, unmarking a row gives 9 and 25 + 9 - 10 = 24.
        gv_TotalExportar = totalGeral + novoAba - totalAba;
    } else {
        gv_TotalExportar = totalGeral;
    }
    QZ_ValidadorNum_ToRegExport->setText(FormataTotal(gv_TotalExportar, false));
}

// Writes the same mark to every row of one tab. Does nothing when the dataset is closed or empty,
// so its totals stay as they are.
void TFrmExportaCRCComunicacao::MarcaTodos(const TAba& p_Aba, const QString& p_Valor)
{
    TDataSetMemoria& ds = *p_Aba.dataSet;
    if (!ds.Ativo() || ds.Vazio())
        return;
    // Repainting is suspended while the dataset cursor runs through the rows and must be switched
    // on again at the end, or the grid would stay frozen.
    p_Aba.grid->setUpdatesEnabled(false);
    for (ds.Primeiro(); !ds.Fim(); ds.Proximo()) {
        TCampoMemoria& enviar = ds.CampoPorNome(QStringLiteral("ENVIAR"));
        // Rows that already hold the value are skipped, so the grand total moves only for real
        // changes. With 10 rows, 4 of them unmarked, and 21 overall, marking all gives 25 and not
        // 31.
        if (enviar.ComoTexto() == p_Valor)
            continue;
        ds.Edita();
        enviar.DefineValor(p_Valor);
        ds.Grava();
        gv_TotalExportar += p_Valor == SIM ? 1 : -1;
    }
    // The tab's total needs no counting: after the loop either every row is marked or none is.
    p_Aba.total->setText(p_Valor == SIM ? FormataTotal(ds.QuantidadeRegistros(), true) : QStringLiteral("0"));
    QZ_ValidadorNum_ToRegExport->setText(FormataTotal(gv_TotalExportar, true));
    ds.Primeiro();
    p_Aba.grid->setUpdatesEnabled(true);
}

// Passes each marked row to gvo_ComunicacaoCRC, religious marriages first, then civil ones, then
// deaths. The object must already exist when this is called. Rows without a receiving registry are
// still added, but they are also described in p_Log and set gv_IncluiuLog, which makes the caller
// abandon the file.
void TFrmExportaCRCComunicacao::GeraRegistros(QString& p_Log)
{
    TCRC_COMUNICACAO& com = *gvo_ComunicacaoCRC;
    const QString operador = TUsuarioLogado::NomeCompleto;
    const QString remetente = TInfoEmpresa::CodServentia;
    const auto semCNS = [&](TDataSetMemoria& ds, const char* p_Inicio, const char* p_Termo,
                            const char* p_CnsNaoInformado) {
        const auto t = [&ds](const char* c) { return ds.CampoPorNome(QLatin1String(c)).ComoTexto(); };
        // A code made only of blanks counts as missing. One entry is logged per row, so a registry
        // lacking its code appears as many times as it has marked rows.
        if (!Apara(t("CARTORIO_RECEBEDOR")).isEmpty())
            return;
        p_Log += QString::fromUtf8(p_Inicio) + t("NUM_LIVRO_ATO") + QStringLiteral(" fls ") + t("NUM_FOLHA_ATO") +
                 QStringLiteral(" Termo ") + t(p_Termo) + QString::fromUtf8(p_CnsNaoInformado) +
                 t("NOME_CARTORIOSP") + QStringLiteral(" Código DUXOR = ") + t("COD_CARTORIOSP") +
                 QStringLiteral("\r\n\r\n");
        gv_IncluiuLog = true;
    };
    // A civil marriage's line, and a conversion's with its text and no date of birth or marriage.
    const auto civil = [&](TDataSetMemoria& ds, const QString& p_Observacao, TDateTime p_DataNascCasa) {
        const auto t = [&ds](const char* c) { return ds.CampoPorNome(QLatin1String(c)).ComoTexto(); };
        // The arguments are matched by position and nearly all are plain strings, so two swapped
        // names would still compile. Note that the mother is passed before the father, the reverse
        // of the order in the query.
        com.AdicionaRegistroCOMUNICACAO_CASAM_CIVIL(
            t("CARTORIO_RECEBEDOR"), remetente, operador, t("NASC_CASA"), t("NOME_ADOTADO_NOIVO"),
            t("NOME_ADOTADO_NOIVA"), t("NOME_NOIVO"), t("NOME_NOIVA"), t("NOME_MAE_NOIVO"), t("NOME_PAI_NOIVO"),
            t("NUM_LIVRO_ATO"), QString(), t("NUM_FOLHA_ATO"), t("NUM_REGISTRO_ATO"), t("NUM_LIVRO_ANOTADO"),
            t("NUM_FOLHA_ANOTADO"), t("NUM_REGISTRO_ANOTADO"), t("SEXO"), p_Observacao, QString(), QString(),
            QString(), QString(), QString(), QString(), TDateTime(), p_DataNascCasa,
            ds.CampoPorNome(QStringLiteral("DATA_REGISTRO_CASA")).ComoDataHora());
    };
    TDataSetMemoria& rel = m_CDSCasamRel;
    if (rel.Ativo())
        for (rel.Primeiro(); !rel.Fim(); rel.Proximo()) {
            const auto t = [&rel](const char* c) { return rel.CampoPorNome(QLatin1String(c)).ComoTexto(); };
            const auto d = [&rel](const char* c) { return rel.CampoPorNome(QLatin1String(c)).ComoDataHora(); };
            if (t("ENVIAR") != SIM)
                continue;
            // A conversion of a stable union comes in the religious dataset but is sent as a civil
            // marriage, with a text composed from the UE fields and the row's own OBSERVACAO. The
            // blanks around the type are trimmed before the comparison.
            if (Apara(t("TIPO_CASAMENTO")) == QStringLiteral("UNIÃO EST"))
                civil(rel,
                      TCRC_COMUNICACAO::TextoConversaoUniaoEstavel(
                          d("DATAPROLATADAUE"), t("NOMEJUIZUE"), t("VARALOCALJUIZUE"), d("DATAJULGADOUE"),
                          t("NUMEROAUTOS"), rel.CampoPorNome(QStringLiteral("DIAINICIOUE")).ComoInteiro(),
                          rel.CampoPorNome(QStringLiteral("MESINICIOUE")).ComoInteiro(),
                          rel.CampoPorNome(QStringLiteral("ANOINICIOUE")).ComoInteiro(), t("OBSERVACAO")),
                      TDateTime());
            else
                com.AdicionaRegistroCOMUNICACAO_CASAM_RELIGIOSO(
                    t("CARTORIO_RECEBEDOR"), remetente, operador, t("NASC_CASA"), t("NOME_ADOTADO_NOIVO"),
                    t("NOME_ADOTADO_NOIVA"), t("NOME_NOIVO"), t("NOME_NOIVA"), t("NOME_MAE_NOIVO"),
                    t("NOME_PAI_NOIVO"), t("NUM_LIVRO_ATO"), t("NUM_FOLHA_ATO"), t("NUM_REGISTRO_ATO"),
                    t("NUM_LIVRO_ANOTADO"), t("NUM_FOLHA_ANOTADO"), t("NUM_REGISTRO_ANOTADO"), t("SEXO"),
                    t("OBSERVACAO"), d("DATA_NASC_CASA"), d("DATA_REGISTRO_CASA"), d("DATA_RELIGIOSO"));
            semCNS(rel, "Casamento Religioso: Lv ", "NUM_REGISTRO_ATO",
                   " : CNS não Informado: Nome Cartório = ");
        }
    TDataSetMemoria& civ = m_CDSCasamCivil;
    if (civ.Ativo())
        for (civ.Primeiro(); !civ.Fim(); civ.Proximo()) {
            if (civ.CampoPorNome(QStringLiteral("ENVIAR")).ComoTexto() != SIM)
                continue;
            civil(civ, civ.CampoPorNome(QStringLiteral("OBSERVACAO")).ComoTexto(),
                  civ.CampoPorNome(QStringLiteral("DATA_NASC_CASA")).ComoDataHora());
            semCNS(civ, "Casamento Civil: Lv ", "NUM_REGISTRO_ATO", " : CNS não Informado: Nome Cartório = ");
        }
    TDataSetMemoria& obi = m_CDSObito;
    if (obi.Ativo())
        for (obi.Primeiro(); !obi.Fim(); obi.Proximo()) {
            const auto t = [&obi](const char* c) { return obi.CampoPorNome(QLatin1String(c)).ComoTexto(); };
            const auto d = [&obi](const char* c) { return obi.CampoPorNome(QLatin1String(c)).ComoDataHora(); };
            if (t("ENVIAR") != SIM)
                continue;
            // The sending registry comes from the row's CARTORIO_REMETENTE here, while both kinds
            // of marriage use the code in TInfoEmpresa. NASC_CASA and DATA_NASC_CASA carry the
            // values settled by AjustaLinhaObito.
            com.AdicionaRegistroCOMUNICACAO_OBITO(
                t("CARTORIO_RECEBEDOR"), t("CARTORIO_REMETENTE"), operador, t("NASC_CASA"), t("NOME_MARIDO_ESPOSA"),
                t("MUNICIPIO_FALECIMENTO"), t("NOME_FALECIDO"), t("MAE_FALECIDO"), t("PAI_FALECIDO"),
                t("NUM_LIVRO_ATO"), t("NUM_FOLHA_ATO"), t("NUM_REG_ATO"), t("NUM_LIVRO_ANOTADO"),
                t("NUM_FOLHA_ANOTADO"), t("NUM_REG_ANOTADO"), t("SEXO"), t("OBSERVACAO"), d("DATA_OBITO"),
                d("DATA_NASC_CASA"), d("DATA_REG_OBITO"));
            semCNS(obi, "Óbito: Lv ", "NUM_REG_ATO", " : CNS não informado:  Nome Cartório = ");
        }
}

// Generates the file from the rows currently marked. The steps are: clear the old log, resolve the
// system folder, move earlier files away, collect the records, and then either show the log or
// write the file.
void TFrmExportaCRCComunicacao::BtBtnExportaTXTClick()
{
    const QString nome = TCRC_COMUNICACAO::NomeArquivo(QZ_DateEdit_Inicio->Data(), QZ_DateEdit_Final->Data());
    const QString caminhoLog = PastaPrograma() + QStringLiteral("LOG_COMUNICACAO.txt");
    QFile::remove(caminhoLog);
    gv_IncluiuLog = false;
    QString pastaSistema;
    try {
        // An unset folder is raised as an exception so that it shares one error message with a
        // failure in PastaSistemaLocal. Returning here leaves gvo_ComunicacaoCRC and the earlier
        // files untouched.
        if (Apara(TInfoConexao::PastaSistema).isEmpty())
            throw std::runtime_error("A pasta do sistema não está configurada.");
        pastaSistema = TInfoConexao::PastaSistemaLocal();
    } catch (const std::exception& e) {
        ExibeMensagem(0, QStringLiteral("Não foi possível gerar o arquivo.\r\n") + QString::fromUtf8(e.what()),
                      MSG_ERRO);
        return;
    }
    // Each export starts with a fresh object, so records from a previous run cannot be carried
    // over. Deleting a null pointer has no effect, which covers the first click and the clicks
    // after a finished run.
    delete gvo_ComunicacaoCRC;
    gvo_ComunicacaoCRC = new TCRC_COMUNICACAO(this);
    gvo_ComunicacaoCRC->PASTA = pastaSistema;

    // Text files left in the transmit folder are moved out before the new one is written. A
    // failure is shown to the clerk but does not stop the export.
    const QString erroMover = MoveArquivosParaProcessado(gvo_ComunicacaoCRC->PastaTransmitir(), QStringLiteral(".txt"));
    if (!erroMover.isEmpty())
        ExibeMensagem(0, erroMover, MSG_ERRO);

    QString log;
    GeraRegistros(log);
    if (gv_IncluiuLog) {
        // Added at the end when the old log could not be deleted.
        QFile arquivoLog(caminhoLog);
        QStringEncoder ansi("windows-1252");
        // The log is written in the Windows Latin code page, where an accented letter such as "Ó"
        // takes one byte, so the byte count can differ from UTF-8.
        const QByteArray bytes = ansi.encode(log);
        // The log counts as written only if the file opens and every byte is accepted. When it is
        // not, the warning still appears but no document is opened.
        const bool gravouLog = arquivoLog.open(QIODevice::WriteOnly | QIODevice::Append) &&
                               arquivoLog.write(bytes) == bytes.size();
        // Closing flushes the text to disk before another program is asked to open the file.
        arquivoLog.close();
        ExibeMensagem(0,
                      QStringLiteral("Existem Cartórios sem o Código Nacional da Serventia.\r\nFaça a correção no "
                                     "cadastro de Cartórios e gere o arquivo novamente."),
                      MSG_ERRO);
        QString erro;
        if (gravouLog && !AbridorDocumento()->Abre(caminhoLog, &erro))
            ExibeMensagem(0, erro, MSG_ERRO);
        // The collected records are dropped without writing a file, so the clerk must fill in the
        // missing codes and export again. deleteLater frees the object once control returns to the
        // event loop, and the pointer is cleared at once so the next click does not delete it a
        // second time.
        gvo_ComunicacaoCRC->deleteLater();
        gvo_ComunicacaoCRC = nullptr;
        return;
    }
    if (gvo_ComunicacaoCRC->GeraArquivoComunicacao(nome)) {
        // The path is joined without adding a separator, so pastaSistema has to end with one for
        // the message to show a correct folder.
        const QString pasta = pastaSistema + QStringLiteral("CRC/COMUNICACAO/A_TRANSMITIR");
        ExibeMensagem(0, QStringLiteral("Arquivo gerado com sucesso.\r\n") + pasta + QStringLiteral("\r\n") + nome,
                      MSG_INFORMACAO, QString(), gvo_ComunicacaoCRC->PastaTransmitir());
    } else {
        ExibeMensagem(0, QStringLiteral("Não foi possível gerar o arquivo.\r\n") +
                             gvo_ComunicacaoCRC->CaminhoArquivo() + QStringLiteral("\r\n") +
                             gvo_ComunicacaoCRC->Erro(),
                      MSG_ERRO);
    }
    gvo_ComunicacaoCRC->deleteLater();
    gvo_ComunicacaoCRC = nullptr;
}
