/*
 * Exports one quarter's births, marriages, deaths and stillbirths to the IBGE text files and
 * compacts them into CARTINF.ZIP. The button handler calls Executa, which checks the survey codes,
 * opens the four queries, fills the shared line header and then runs one export per kind. The four
 * exports hand their columns and callbacks to Percorre, which walks the sorted rows book by book,
 * adds the records and notes the totals of each book. Those totals build up in the CARTINF10 list,
 * so its file is written after the four walks. The exporter and the progress window live in the
 * globals gvo_IBGE and gvo_FormProcessando, which the button handler clears when the run ends,
 * whether it succeeded or threw.
 */
#include "exports/ibge/FrmExportaIBGE.h"

#include "core/base/Datas.h"
#include "core/base/Texto.h"
#include "core/data/DMClient.h"
#include "core/state/Cartorio.h"
#include "core/state/CatalogoConfiguracoes.h"
#include "core/state/DataServidor.h"
#include "core/system/ArquivosPastas.h"
#include "core/system/Mensagem.h"
#include "core/system/PastaPrograma.h"
#include "core/widgets/Processando.h"
#include "core/widgets/RegistroFormularios.h"
#include "exports/FaixaTitulo.h"
#include "exports/ibge/IBGE.h"
#include "registers/configuracoes/ConfiguracaoCTR.h"
#include "shell/controls/QZ_ComboSelecao.h"
#include "shell/controls/QZ_Label.h"

#include <QDesktopServices>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QUrl>
#include <QVBoxLayout>

#include <functional>

namespace {

// One kind's walk over its rows: a group is one book.
struct TPercurso {
    QString mensagem;
    TDataSetMemoria* dataSet;
    // The columns whose values together identify a book. The query must sort by them first,
    // because Percorre closes a group as soon as the key changes.
    QStringList chave;
    QString colunaLivro;
    QString colunaTermo;
    // Called once per group, while the data set stands on the group's first row, so it may read
    // that row's columns.
    std::function<QString()> letra;
    // Called for each row before the data set moves on, with the letter already worked out for the
    // group.
    std::function<void(const QString& p_Letra)> adiciona;
    // Called after each group, and once when there are no rows at all.
    std::function<void()> grava;
};

// Groups are found by comparing neighbouring rows, so a book whose rows were not contiguous would
// be reported more than once. p_Processando may be null, and the walk then runs without progress.
// The data set must already be open, and it is left at its end.
void Percorre(TIBGE& p_IBGE, TfrmProcessando* p_Processando, const TPercurso& p_Percurso)
{
    TDataSetMemoria& ds = *p_Percurso.dataSet;
    if (p_Processando) {
        p_Processando->DefineMensagem(p_Percurso.mensagem);
        p_Processando->Avanca(-p_Processando->Posicao());  // back to the start
        p_Processando->DefineMaximo(ds.QuantidadeRegistros());
    }
    ds.Primeiro();
    // With no rows the file is still written, from a list this walk added nothing to, and no book
    // total is recorded.
    if (ds.Vazio()) {
        p_Percurso.grava();
        return;
    }
    // The key is compared as text, column by column, so a key of two columns differs as soon as
    // either value does.
    const auto chaveAtual = [&] {
        QStringList valores;
        for (const QString& coluna : p_Percurso.chave)
            valores << ds.CampoPorNome(coluna).ComoTexto();
        return valores;
    };
    const TCabecalhoCARTINF& cabecalho = p_IBGE.CabecalhoCARTINF();
    while (!ds.Fim()) {
        // The key, letter, book and first entry are read here because the inner loop moves the
        // data set past the group. After it the current row belongs to the next book or is the
        // end.
        const QStringList grupo = chaveAtual();
        const QString letra = p_Percurso.letra();
        const int livro = ds.CampoPorNome(p_Percurso.colunaLivro).ComoInteiro();
        const int primeiro = ds.CampoPorNome(p_Percurso.colunaTermo).ComoInteiro();
        int ultimo = primeiro;
        int quantidade = 0;
        int cancelados = 0;
        // The end test comes first, so the key is not read once the rows have run out.
        while (!ds.Fim() && chaveAtual() == grupo) {
            if (p_Processando)
                p_Processando->Avanca(1);
            // Overwritten on each row, so it ends as the entry of the last row in the query's
            // order, which is not necessarily the highest number.
            ultimo = ds.CampoPorNome(p_Percurso.colunaTermo).ComoInteiro();
            // A cancelled entry is still added and still counted in quantidade; cancelados is a
            // count within that total. Entries 101, 102 and 103 with 102 cancelled give first 101,
            // last 103, quantity 3 and cancelled 1.
            if (ds.CampoPorNome(QStringLiteral("SITUACAOREGISTRO")).ComoTexto() == QLatin1String("C"))
                ++cancelados;
            // Must run before Proximo, since the callback reads the columns of the current row.
            p_Percurso.adiciona(letra);
            ds.Proximo();
            ++quantidade;
        }
        // The list is not emptied between books, so each call rewrites the file with the records
        // of all books so far, and the last call leaves it complete.
        p_Percurso.grava();
        p_IBGE.AdicionaCartinF10(cabecalho.TRIM_PESQUISA, cabecalho.ANO_PESQUISA, letra, livro, primeiro, ultimo,
                                 quantidade, cancelados, 0);
    }
}

// Each query walks the quarter's entries by the index on the day of
// registration: "+ 0" keeps the optimizer from reading the whole locality
// (one value for most offices) or every groom and bride to find them.
const char* const SQL_NASCIMENTOS =
    "SELECT N.LIVRONASCIMENTO, N.FOLHANASCIMENTO, N.ORDEMNASCIMENTO, N.SITUACAOREGISTRO, N.DATAREGISTRO, "
    "N.DATANASC, N.GEMEO, N.SEXO, N.IDADEMAE, N.TIPOGRAVIDEZ, N.NUM_AUTOS, N.INDIGENA, N.LOCALNASCIMENTO, "
    "N.ESTADOCIVILPAI, N.ESTADOCIVILMAE, N.REG_NASC_VIVO, N.ADOCAO, "
    "CN.CODIBGE AS CODIBGE_NASC, CN.ESTADO AS ESTADO_NASC, CN.PAIS AS PAIS_NASC, "
    "CP.CODIBGE AS CODIBGE_PAI, CP.ESTADO AS ESTADO_PAI, CP.PAIS AS PAIS_PAI, "
    "CM.CODIBGE AS CODIBGE_MAE, CM.ESTADO AS ESTADO_MAE, CM.PAIS AS PAIS_MAE, "
    "CR.CODIBGE AS CODIBGE_RES_MAE, CR.ESTADO AS ESTADO_RES_MAE, CR.PAIS AS PAIS_RES_MAE "
    "FROM NASCIMENTO N "
    "LEFT JOIN CIDADE CN ON CN.CODCIDADE = N.CODCIDADE_3 "
    "LEFT JOIN CIDADE CP ON CP.CODCIDADE = N.CODCIDADE_2 "
    "LEFT JOIN CIDADE CM ON CM.CODCIDADE = N.CODCIDADE_1 "
    "LEFT JOIN CIDADE CR ON CR.CODCIDADE = N.CODCIDADE "
    "WHERE N.DATAREGISTRO BETWEEN %1 AND %2 AND N.CODLOCALIDADE + 0 = %3 AND N.SITUACAOREGISTRO = 'A' "
    "ORDER BY N.LIVRONASCIMENTO, N.FOLHANASCIMENTO, N.ORDEMNASCIMENTO";

// Sorted by letter and then book, the same two columns as the group key in ExportaCasamentos. The
// inner joins leave out a marriage that has no matching groom or bride row, while the left joins
// keep one whose cities are unknown. Cancelled entries are not filtered out here, so Percorre can
// count them.
const char* const SQL_CASAMENTOS =
    "SELECT C.ORDEMCASAMENTO, C.LIVROCASAMENTO, C.DATAREGISTRO, C.DATACASAMENTO, C.LETRA_LIVRO, "
    "C.SITUACAOREGISTRO, C.CODNOIVO, C.CODNOIVA, C.TIPOCASAMENTO, A.NOMENOIVA, O.NOMENOIVO, "
    "O.SEXO AS SEXO_NOIVO, A.ESTADOCIVILNOIVA, O.ESTADOCIVILNOIVO, A.SEXO AS SEXO_NOIVA, "
    "A.DATANASC AS DATANASC_NOIVA, O.DATANASC AS DATANASC_NOIVO, "
    "CNO.CODIBGE AS CODIBGE_NASC_NOIVO, CNO.ESTADO AS UF_NASC_NOIVO, CNO.PAIS AS PAIS_NASC_NOIVO, "
    "CRO.CODIBGE AS CODIBGE_RES_NOIVO, CRO.ESTADO AS UF_RES_NOIVO, CRO.PAIS AS PAIS_RES_NOIVO, "
    "CNA.CODIBGE AS CODIBGE_NASC_NOIVA, CNA.ESTADO AS UF_NASC_NOIVA, CNA.PAIS AS PAIS_NASC_NOIVA, "
    "CRA.CODIBGE AS CODIBGE_RES_NOIVA, CRA.ESTADO AS UF_RES_NOIVA, CRA.PAIS AS PAIS_RES_NOIVA "
    "FROM CASAMENTO C "
    "JOIN NOIVO O ON O.CODNOIVO = C.CODNOIVO + 0 "
    "JOIN NOIVA A ON A.CODNOIVA = C.CODNOIVA + 0 "
    "LEFT JOIN CIDADE CNO ON CNO.CODCIDADE = O.CODCIDADE_1 "
    "LEFT JOIN CIDADE CRO ON CRO.CODCIDADE = O.CODCIDADE "
    "LEFT JOIN CIDADE CNA ON CNA.CODCIDADE = A.CODCIDADE_5 "
    "LEFT JOIN CIDADE CRA ON CRA.CODCIDADE = A.CODCIDADE_1 "
    "WHERE C.CODLOCALIDADE + 0 = %3 AND C.DATAREGISTRO BETWEEN %1 AND %2 AND C.LIVROCASAMENTO IS NOT NULL "
    "AND C.TIPOREGISTRO = 'R' "
    "ORDER BY C.LETRA_LIVRO, C.LIVROCASAMENTO, C.ORDEMCASAMENTO";

// Deaths and stillbirths share the OBITO table, and NATIMORTO splits them: 'N' is read here and
// 'S' in the next query, so no row can appear in both. The order begins with the book because that
// is the group key.
const char* const SQL_OBITOS =
    "SELECT O.ORDEMOBITO, O.LIVROOBITO, O.FOLHAOBITO, O.DATAREGISTRO, O.SITUACAOREGISTRO, O.DECL_OBITO, O.SEXO, "
    "O.ESTADOCIVILFALECIDO, O.DATAOBITO, O.IDADE, O.UDVIDA, O.NATUREZAOBITO, O.LOCALFALECIMENTO, "
    "CR.CODIBGE AS CODIBGE_RES, CR.ESTADO AS ESTADO_RES, CR.PAIS AS PAIS_RES, "
    "CN.CODIBGE AS CODIBGE_NASC, CN.ESTADO AS ESTADO_NASC, CN.PAIS AS PAIS_NASC "
    "FROM OBITO O "
    "LEFT JOIN CIDADE CR ON CR.CODCIDADE = O.CODCIDADE "
    "LEFT JOIN CIDADE CN ON CN.CODCIDADE = O.CODCIDADE_1 "
    "WHERE O.CODLOCALIDADE + 0 = %3 AND O.DATAREGISTRO BETWEEN %1 AND %2 AND O.NATIMORTO = 'N' "
    "AND O.TIPOREGISTRO = 'R' "
    "ORDER BY O.LIVROOBITO, O.FOLHAOBITO, O.ORDEMOBITO";

// The city table is joined once each for the place of birth, the mother's birthplace, her
// residence and the father's birthplace. The aliases keep their equally named columns apart, and
// ExportaNatimortos reads them by those names.
const char* const SQL_NATIMORTOS =
    "SELECT O.ORDEMOBITO, O.LIVROOBITO, O.FOLHAOBITO, O.DATAREGISTRO, O.SITUACAOREGISTRO, O.DECL_OBITO, O.SEXO, "
    "O.LOCALFALECIMENTO, O.IDADEMAE, O.PERIODOGESTACAO, O.GEMEO, "
    "CN.CODIBGE AS CODIBGE_NASC, CN.ESTADO AS ESTADO_NASC, CN.PAIS AS PAIS_NASC, "
    "CM.CODIBGE AS CODIBGE_NASC_MAE, CM.ESTADO AS ESTADO_NASC_MAE, CM.PAIS AS PAIS_NASC_MAE, "
    "CR.CODIBGE AS CODIBGE_RES_MAE, CR.ESTADO AS ESTADO_RES_MAE, CR.PAIS AS PAIS_RES_MAE, "
    "CP.CODIBGE AS CODIBGE_NASC_PAI, CP.ESTADO AS ESTADO_NASC_PAI, CP.PAIS AS PAIS_NASC_PAI "
    "FROM OBITO O "
    "LEFT JOIN CIDADE CN ON CN.CODCIDADE = O.CODCIDADE_1 "
    "LEFT JOIN CIDADE CM ON CM.CODCIDADE = O.CODCIDADE_4 "
    "LEFT JOIN CIDADE CR ON CR.CODCIDADE = O.CODCIDADE_5 "
    "LEFT JOIN CIDADE CP ON CP.CODCIDADE = O.CODCIDADE_6 "
    "WHERE O.CODLOCALIDADE + 0 = %3 AND O.DATAREGISTRO BETWEEN %1 AND %2 AND O.NATIMORTO = 'S' "
    "AND O.TIPOREGISTRO = 'R' "
    "ORDER BY O.LIVROOBITO, O.FOLHAOBITO, O.ORDEMOBITO";

// The current row's columns as the adders take them.
struct TColunas {
    // A reference, not a copy: each read gives the value of the row the set stands on at that
    // moment, so one TColunas serves the whole walk.
    TDataSetMemoria& ds;
    // The name must be a column or alias of the query behind the set. It is decoded as Latin-1, so
    // plain ASCII names are expected.
    QString operator()(const char* p_Coluna) const
    {
        return ds.CampoPorNome(QString::fromLatin1(p_Coluna)).ComoTexto();
    }
    // For date columns, which the adders take as TDateTime instead of text.
    TDateTime Data(const char* p_Coluna) const
    {
        return ds.CampoPorNome(QString::fromLatin1(p_Coluna)).ComoDataHora();
    }
};

}  // namespace

// Builds the widgets and the four empty data sets. The proposed quarter, the year's upper limit
// and the site address are filled in by FormShow when the form first appears.
TFrmExportaIBGE::TFrmExportaIBGE(QWidget* p_Pai)
    : QWidget(p_Pai)
{
    setObjectName(QStringLiteral("FrmExportaIBGE"));
    setWindowTitle(QStringLiteral("Exportação de Dados - IBGE"));

    QFrame* faixa = CriaFaixaTitulo(this, QStringLiteral("EXPORTAÇÃO DE DADOS - IBGE"), LblTitulo);

    GrpBxInformacoes = new QGroupBox(QStringLiteral("Informações"), this);
    GrpBxInformacoes->setObjectName(QStringLiteral("GrpBxInformacoes"));
    LblLayout = new QLabel(QStringLiteral(" Geração de Arquivo para IBGE - Layout 2014"), GrpBxInformacoes);
    LblLayout->setObjectName(QStringLiteral("LblLayout"));
    LblNavegador = new QLabel(QStringLiteral(" O IBGE recomenda o navegador Internet Explorer"), GrpBxInformacoes);
    LblNavegador->setObjectName(QStringLiteral("LblNavegador"));
    auto* layoutInfo = new QVBoxLayout(GrpBxInformacoes);
    layoutInfo->addWidget(LblLayout);
    layoutInfo->addWidget(LblNavegador);

    PnlParametros = new QGroupBox(QStringLiteral("Parâmetros para exportação de dados - IBGE"), this);
    PnlParametros->setObjectName(QStringLiteral("PnlParametros"));
    QZ_ComboSelecao_Trimestre = new TQZ_ComboSelecao(PnlParametros);
    QZ_ComboSelecao_Trimestre->setObjectName(QStringLiteral("QZ_ComboSelecao_Trimestre"));
    QZ_ComboSelecao_Trimestre->QZ_Label()->setText(QStringLiteral(" Trimestre"));
    // The order matters: the position in this list, 0 to 3, is what DatasTrimestre turns into
    // months and what Executa writes, plus one, as the quarter.
    QZ_ComboSelecao_Trimestre->DefineValues({QStringLiteral("1 | Primeiro Trimestre"),
                                             QStringLiteral("2 | Segundo Trimestre"),
                                             QStringLiteral("3 | Terceiro Trimeste"),
                                             QStringLiteral("4 | Quarto Trimestre")});
    QZ_ComboSelecao_Trimestre->setMinimumWidth(QZ_ComboSelecao_Trimestre->sizeHint().width());
    // The year's caption boxed as the quarter's, and as wide.
    LblAno = new TQZ_Label(QStringLiteral(" Ano"));
    LblAno->setParent(PnlParametros);
    LblAno->setObjectName(QStringLiteral("LblAno"));
    LblAno->setFixedWidth(QZ_ComboSelecao_Trimestre->QZ_Label()->sizeHint().width());
    SpnEdtAno = new QSpinBox(PnlParametros);
    SpnEdtAno->setObjectName(QStringLiteral("SpnEdtAno"));
    // The lower bound keeps the year at four digits, which Executa relies on when it takes the
    // last two. FormShow lowers the upper bound to the current year.
    SpnEdtAno->setRange(1900, 9999);
    LblAno->setBuddy(SpnEdtAno);
    BtBtnExportaIBGE = new QPushButton(QStringLiteral("Gerar Arquivo"), PnlParametros);
    BtBtnExportaIBGE->setObjectName(QStringLiteral("BtBtnExportaIBGE"));
    LblSiteIBGE = new QLabel(PnlParametros);
    LblSiteIBGE->setObjectName(QStringLiteral("LblSiteIBGE"));
    LblSiteIBGE->setToolTip(QStringLiteral("Site do IBGE"));
    LblSiteIBGE->setCursor(Qt::PointingHandCursor);
    LblSiteIBGE->setStyleSheet(QStringLiteral("color: blue;"));
    QFont fonteLink = LblSiteIBGE->font();
    fonteLink.setBold(true);
    LblSiteIBGE->setFont(fonteLink);
    // A QLabel has no clicked signal, so the link's hover and click are handled in eventFilter.
    LblSiteIBGE->installEventFilter(this);

    // The combo's caption joins it in its cell when the form shows.
    auto* grade = new QGridLayout(PnlParametros);
    grade->addWidget(QZ_ComboSelecao_Trimestre, 0, 0, Qt::AlignLeft);
    auto* linhaAno = new QHBoxLayout;
    linhaAno->setSpacing(0);
    linhaAno->addWidget(LblAno);
    linhaAno->addWidget(SpnEdtAno);
    linhaAno->addStretch(1);
    grade->addLayout(linhaAno, 1, 0);
    grade->addWidget(BtBtnExportaIBGE, 2, 0, Qt::AlignLeft);
    grade->addWidget(LblSiteIBGE, 3, 0);
    grade->setColumnStretch(1, 1);

    auto* tela = new QVBoxLayout(this);
    tela->addWidget(faixa);
    tela->addWidget(GrpBxInformacoes);
    tela->addWidget(PnlParametros);
    tela->addStretch(1);

    for (auto& ds : m_CDS)
        ds = std::make_unique<TDataSetMemoria>();

    connect(BtBtnExportaIBGE, &QPushButton::clicked, this, &TFrmExportaIBGE::BtBtnExportaIBGEClick);
}

TFrmExportaIBGE::~TFrmExportaIBGE()
{
    for (auto& ds : m_CDS)
        ds->Fecha();
}

void TFrmExportaIBGE::Registra()
{
    RegistraClasseFormulario<TFrmExportaIBGE>(QStringLiteral("TFrmExportaIBGE"));
}

// FormShow runs on the first show only, so hiding and showing the form again keeps the quarter and
// year the user picked.
void TFrmExportaIBGE::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    if (!m_Mostrado) {
        m_Mostrado = true;
        FormShow();
    }
}

// Underlines the site label while the pointer is over it and opens the site when a mouse button is
// released. The release is consumed by returning true; the hover events go on to the base class so
// the label still receives them.
bool TFrmExportaIBGE::eventFilter(QObject* p_Objeto, QEvent* p_Evento)
{
    if (p_Objeto == LblSiteIBGE) {
        if (p_Evento->type() == QEvent::Enter || p_Evento->type() == QEvent::Leave) {
            QFont fonte = LblSiteIBGE->font();
            fonte.setUnderline(p_Evento->type() == QEvent::Enter);
            LblSiteIBGE->setFont(fonte);
        } else if (p_Evento->type() == QEvent::MouseButtonRelease) {
            LblSiteIBGEClick();
            return true;
        }
    }
    return QWidget::eventFilter(p_Objeto, p_Evento);
}

// Proposes the last finished quarter as a combo index and year. In May, (5 - 1) / 3 is 1, so the
// index is 0, the first quarter of the same year. In February the division gives 0, so the index
// is 3 and the year goes back by one.
void TFrmExportaIBGE::TrimestreProposto(const QDate& p_Hoje, int& p_Indice, int& p_Ano)
{
    const int trimestreAtual = (p_Hoje.month() - 1) / 3;  // 0 to 3
    p_Ano = p_Hoje.year();
    if (trimestreAtual == 0) {
        p_Indice = 3;
        --p_Ano;
    } else {
        p_Indice = trimestreAtual - 1;
    }
}

// p_Indice runs from 0 to 3. Index 3 of 2023 starts on 1 October; three months later is 1 January
// 2024, and one day less gives 31 December 2023. Going through the next quarter's first day avoids
// having to know the length of the last month.
void TFrmExportaIBGE::DatasTrimestre(int p_Indice, int p_Ano, QDate& p_Inicio, QDate& p_Fim)
{
    p_Inicio = QDate(p_Ano, p_Indice * 3 + 1, 1);
    p_Fim = p_Inicio.addMonths(3).addDays(-1);
}

void TFrmExportaIBGE::FormShow()
{
    // The server's date is preferred, and TDateTime::Hoje() stands in when it is empty.
    TDateTime hoje = DataServidor::Valor();
    if (hoje.Vazia())
        hoje = TDateTime::Hoje();
    const QDate data = hoje.Data();
    // The maximum is set before the values because a spin box clamps what it is given. The
    // proposed year is the current one or the one before, so it fits.
    SpnEdtAno->setMaximum(data.year());
    SpnEdtAno->setValue(data.year());
    int indice = 0, ano = 0;
    TrimestreProposto(data, indice, ano);
    QZ_ComboSelecao_Trimestre->setCurrentIndex(indice);
    SpnEdtAno->setValue(ano);
    LblSiteIBGE->setText(TConfiguracaoCTR::LeConfiguracao(CatalogoConfiguracoes::SITE_IBGE));
    if (QZ_ComboSelecao_Trimestre->isEnabled() && QZ_ComboSelecao_Trimestre->isVisible())
        QZ_ComboSelecao_Trimestre->setFocus();
}

void TFrmExportaIBGE::LblSiteIBGEClick()
{
    // fromUserInput also accepts an address configured without its scheme, which a plain QUrl
    // would treat as a relative path.
    QDesktopServices::openUrl(QUrl::fromUserInput(LblSiteIBGE->text()));
}

// Returns the descriptions of the survey codes that are still blank, in a fixed order, or an empty
// list when the export may go on. The table holds pointers, so the values are read at the time of
// the call.
QStringList TFrmExportaIBGE::ParametrosFaltando()
{
    QStringList faltam;
    const std::pair<const QString*, const char*> parametros[] = {
        {&TCartorio::UFPesquisa, "O_UF_PESQUISA (UF da pesquisa)"},
        {&TCartorio::MunicipioPesquisa, "O_MUN_PESQUISA (município da pesquisa)"},
        {&TCartorio::DistritoPesquisa, "O_DIST_PESQUISA (distrito da pesquisa)"},
        {&TCartorio::CodigoCartorio, "O_COD_CARTORIO (código do cartório)"},
    };
    // A code made up of blanks alone counts as missing, because it is trimmed before the test.
    for (const auto& [valor, nome] : parametros)
        if (Apara(*valor).isEmpty())
            faltam << QString::fromUtf8(nome);
    return faltam;
}

// Runs the export and turns exceptions into messages. A file that could not be written is caught
// first, because EArquivoCARTINF is itself a std::exception and the general handler would lose the
// separate file name and reason.
void TFrmExportaIBGE::BtBtnExportaIBGEClick()
{
    // Stays disabled during the run, so a second click cannot start an export that would replace
    // the globals in use.
    BtBtnExportaIBGE->setEnabled(false);
    const int indice = QZ_ComboSelecao_Trimestre->currentIndex();
    const int ano = SpnEdtAno->value();
    try {
        // With nothing selected the combo's index is -1, and the first quarter is used.
        Executa(indice < 0 ? 0 : indice, ano);
    } catch (const EArquivoCARTINF& erro) {
        // The progress window is closed before the message is shown.
        gvo_FormProcessando.reset();
        ExibeMensagem(
            0,
            QStringLiteral("Não foi possível gravar o arquivo %1.\r\n%2\r\nO arquivo CARTINF.ZIP não foi gerado.")
                .arg(erro.Arquivo(), erro.Motivo()),
            MSG_ERRO);
    } catch (const std::exception& erro) {
        gvo_FormProcessando.reset();
        ExibeMensagem(0, QStringLiteral("ATENÇÃO! Erro inesperado:\r\n") + QString::fromUtf8(erro.what()), MSG_ERRO);
    }
    // Released here and not inside Executa, which holds a reference to the header owned by this
    // object until it returns.
    gvo_IBGE.reset();
    gvo_FormProcessando.reset();
    BtBtnExportaIBGE->setEnabled(true);
}

// The steps depend on their order: the codes are checked before anything is opened, the queries
// run before the old files are deleted, and the header is complete before the first record is
// written. A query that throws therefore leaves the files of an earlier run in place.
void TFrmExportaIBGE::Executa(int p_Indice, int p_Ano)
{
    // Without the survey codes the header is blank and IBGE cannot place the office.
    const QStringList faltam = ParametrosFaltando();
    if (!faltam.isEmpty()) {
        ExibeMensagem(0,
                      QStringLiteral("Parâmetros do IBGE não informados nos dados do cartório:\r\n%1\r\n"
                                     "O arquivo não foi gerado.")
                          .arg(faltam.join(QStringLiteral("\r\n"))),
                      MSG_AVISO);
        return;
    }
    QDate inicio, fim;
    DatasTrimestre(p_Indice, p_Ano, inicio, fim);
    gvo_FormProcessando.reset(MostraProcessando(nullptr, QStringLiteral("Processando..."), true, 100));
    ConsultaRegistros(inicio, fim);

    gvo_IBGE = std::make_unique<TIBGE>();
    TCabecalhoCARTINF& cabecalho = gvo_IBGE->CabecalhoCARTINF();
    cabecalho.CAMINHO_ARQUIVO = PastaPrograma() + QStringLiteral("IBGE/");
    CriaPasta(cabecalho.CAMINHO_ARQUIVO);
    // Called with true before the new files are written, and again with false once they have been
    // compacted.
    gvo_IBGE->DeletaArquivoCARTINF(true);
    // Index 3 becomes "4", and the year 2024 becomes "24", the forms the line header expects.
    cabecalho.TRIM_PESQUISA = QString::number(p_Indice + 1);
    cabecalho.ANO_PESQUISA = QString::number(p_Ano).mid(2, 2);
    cabecalho.UF_PESQUISA = TCartorio::UFPesquisa;
    cabecalho.MUN_PESQUISA = TCartorio::MunicipioPesquisa;
    cabecalho.DIST_PESQUISA = TCartorio::DistritoPesquisa;
    cabecalho.COD_CARTORIO = TCartorio::CodigoCartorio;

    // Each export adds its book totals to the CARTINF10 list, in this order, so all four must
    // finish before that list is written below.
    ExportaNascimentos();
    ExportaCasamentos();
    ExportaObitos();
    ExportaNatimortos();
    gvo_IBGE->CARTINF10().GravaCARTINF10(cabecalho);
    if (gvo_FormProcessando)
        gvo_FormProcessando->DefineMensagem(QStringLiteral("Gerando Controle.SIS"));
    gvo_IBGE->GeraControleSIS();
    if (gvo_FormProcessando)
        gvo_FormProcessando->DefineMensagem(QStringLiteral("Compactando arquivo..."));
    const bool compactado = gvo_IBGE->CompactaArquivoCARTINF();
    gvo_FormProcessando.reset();
    if (compactado) {
        // Reached only when compaction succeeded; after a failure this second delete is skipped.
        gvo_IBGE->DeletaArquivoCARTINF(false);
        ExibeMensagem(0,
                      QStringLiteral("Geração de arquivo concluída com sucesso.\r\n"
                                     "Acesse o site do IBGE para enviar o arquivo CARTINF.ZIP"),
                      MSG_INFORMACAO + MSG_OK, QString(), cabecalho.CAMINHO_ARQUIVO);
    } else {
        ExibeMensagem(0, QStringLiteral("O arquivo não pode ser compactado, por favor tente novamente!"),
                      MSG_INFORMACAO + MSG_OK);
    }
}

// p_Tipo indexes the table from 0 to 3 and is not checked; its order must match the messages in
// ConsultaRegistros.
QString TFrmExportaIBGE::SqlConsulta(int p_Tipo, const QDate& p_Inicio, const QDate& p_Fim)
{
    static const char* const sql[] = {SQL_NASCIMENTOS, SQL_CASAMENTOS, SQL_OBITOS, SQL_NATIMORTOS};
    // The three values go in by placeholder number, not by position, so the queries may name the
    // locality, %3, before the dates %1 and %2. BETWEEN includes both the first and the last day
    // of the quarter.
    return QString::fromLatin1(sql[p_Tipo])
        .arg(QuotedStr(FormataDataSQL(QStringLiteral("/"), TDateTime::DeData(p_Inicio))),
             QuotedStr(FormataDataSQL(QStringLiteral("/"), TDateTime::DeData(p_Fim))),
             QString::number(TCartorio::CodLocalidade));
}

// Opens the four data sets for the quarter; the exports then read them without querying again. The
// progress steps 25, 25, 20 and 20 plus the final 10 add up to the 100 given to MostraProcessando.
void TFrmExportaIBGE::ConsultaRegistros(const QDate& p_Inicio, const QDate& p_Fim)
{
    const struct {
        const char* mensagem;
        int avanco;
    } passos[] = {
        {"Consultando Nascimento...", 25},
        {"Consultando Casamento...", 25},
        {"Consultando Óbitos...", 20},
        {"Consultando Natimorto...", 20},
    };
    for (int i = 0; i < 4; ++i) {
        if (gvo_FormProcessando) {
            gvo_FormProcessando->DefineMensagem(QString::fromUtf8(passos[i].mensagem));
            gvo_FormProcessando->Avanca(passos[i].avanco);
        }
        // Providers "DSPConsulta1" to "DSPConsulta4" of the server module.
        if (TDMClient* cliente = DMClient())
            cliente->SetRemoteServer(*m_CDS[i], i);
        // The sets live as long as the form, so one may still be open from an earlier export. It
        // is closed before it gets the new command text.
        m_CDS[i]->Fecha();
        m_CDS[i]->DefineTextoComando(SqlConsulta(i, p_Inicio, p_Fim));
        m_CDS[i]->Abre();
    }
    if (gvo_FormProcessando)
        gvo_FormProcessando->Avanca(10);
}

// The book number alone is the group key, and all births go under the letter "A". The callbacks
// capture locals by reference, which holds because Percorre calls them before it returns.
void TFrmExportaIBGE::ExportaNascimentos()
{
    TDataSetMemoria& ds = CDSCartinF01();
    TIBGE& ibge = *gvo_IBGE;
    const TColunas t{ds};
    Percorre(ibge, gvo_FormProcessando.get(),
             {QStringLiteral("Exportando Nascimento..."),
              &ds,
              {QStringLiteral("LIVRONASCIMENTO")},
              QStringLiteral("LIVRONASCIMENTO"),
              QStringLiteral("ORDEMNASCIMENTO"),
              [] { return QStringLiteral("A"); },
              [&](const QString&) {
                  // Nearly all the parameters are text, so two swapped columns would still
                  // compile. Check the order against the declaration of AdicionaCartinF01 when
                  // changing this list; the same goes for the other adders.
                  ibge.AdicionaCartinF01(t("LIVRONASCIMENTO"), t("ORDEMNASCIMENTO"), t("SITUACAOREGISTRO"), t("ADOCAO"),
                                         t.Data("DATAREGISTRO"), t.Data("DATANASC"), t("LOCALNASCIMENTO"),
                                         t("CODIBGE_NASC"), t("ESTADO_NASC"), t("PAIS_NASC"), t("GEMEO"),
                                         t("TIPOGRAVIDEZ"), t("SEXO"), t("CODIBGE_PAI"), t("ESTADO_PAI"), t("PAIS_PAI"),
                                         t("CODIBGE_MAE"), t("ESTADO_MAE"), t("PAIS_MAE"), t("CODIBGE_RES_MAE"),
                                         t("ESTADO_RES_MAE"), t("PAIS_RES_MAE"), t("IDADEMAE"), t("REG_NASC_VIVO"),
                                         t("INDIGENA"), t("NUM_AUTOS"));
              },
              [&] { ibge.CARTINF01().GravaCARTINF01(ibge.CabecalhoCARTINF()); }});
}

// Letter and number together identify a marriage book, so book 5 under "B0" and book 5 under
// another letter are totalled separately. "B0" is reported as "B" and any other value, an empty
// one included, as "BAUXILIAR".
void TFrmExportaIBGE::ExportaCasamentos()
{
    TDataSetMemoria& ds = CDSCartinF02();
    TIBGE& ibge = *gvo_IBGE;
    const TColunas t{ds};
    Percorre(
        ibge, gvo_FormProcessando.get(),
        {QStringLiteral("Exportando Casamento..."),
         &ds,
         {QStringLiteral("LETRA_LIVRO"), QStringLiteral("LIVROCASAMENTO")},
         QStringLiteral("LIVROCASAMENTO"),
         QStringLiteral("ORDEMCASAMENTO"),
         [&] { return t("LETRA_LIVRO") == QLatin1String("B0") ? QStringLiteral("B") : QStringLiteral("BAUXILIAR"); },
         [&](const QString& p_Letra) {
             // Unlike the other three kinds, marriages pass the group's letter on to the record,
             // because it varies from book to book.
             ibge.AdicionaCartinF02(
                 t("LIVROCASAMENTO"), t("ORDEMCASAMENTO"), t("SITUACAOREGISTRO"), p_Letra, t.Data("DATAREGISTRO"),
                 t.Data("DATACASAMENTO"), t("SEXO_NOIVO"), t("SEXO_NOIVA"), t("ESTADOCIVILNOIVO"),
                 t("ESTADOCIVILNOIVA"), t.Data("DATANASC_NOIVO"), t.Data("DATANASC_NOIVA"), t("CODIBGE_NASC_NOIVO"),
                 t("UF_NASC_NOIVO"), t("PAIS_NASC_NOIVO"), t("CODIBGE_NASC_NOIVA"), t("UF_NASC_NOIVA"),
                 t("PAIS_NASC_NOIVA"), t("CODIBGE_RES_NOIVO"), t("UF_RES_NOIVO"), t("PAIS_RES_NOIVO"),
                 t("CODIBGE_RES_NOIVA"), t("UF_RES_NOIVA"), t("PAIS_RES_NOIVA"));
         },
         [&] { ibge.CARTINF02().GravaCARTINF02(ibge.CabecalhoCARTINF()); }});
}

// Groups by book number under the fixed letter "C". The query has already left out stillbirths, so
// the totals recorded here count other deaths only.
void TFrmExportaIBGE::ExportaObitos()
{
    TDataSetMemoria& ds = CDSCartinF03();
    TIBGE& ibge = *gvo_IBGE;
    const TColunas t{ds};
    Percorre(ibge, gvo_FormProcessando.get(),
             {QStringLiteral("Exportando Óbito..."),
              &ds,
              {QStringLiteral("LIVROOBITO")},
              QStringLiteral("LIVROOBITO"),
              QStringLiteral("ORDEMOBITO"),
              [] { return QStringLiteral("C"); },
              [&](const QString&) {
                  ibge.AdicionaCartinF03(t("LIVROOBITO"), t("ORDEMOBITO"), t("SITUACAOREGISTRO"),
                                         t.Data("DATAREGISTRO"), t.Data("DATAOBITO"), t("NATUREZAOBITO"),
                                         t("LOCALFALECIMENTO"), t("SEXO"), t("IDADE"), t("UDVIDA"),
                                         t("ESTADOCIVILFALECIDO"), t("DECL_OBITO"), t("CODIBGE_RES"), t("ESTADO_RES"),
                                         t("PAIS_RES"), t("CODIBGE_NASC"), t("ESTADO_NASC"), t("PAIS_NASC"));
              },
              [&] { ibge.CARTINF03().GravaCARTINF03(ibge.CabecalhoCARTINF()); }});
}

// Uses the same book and entry columns as the deaths, but under the letter "CAUXILIAR". A book
// number found in both queries is therefore totalled twice, once per letter, with each total
// covering its own kind of entry.
void TFrmExportaIBGE::ExportaNatimortos()
{
    TDataSetMemoria& ds = CDSCartinF04();
    TIBGE& ibge = *gvo_IBGE;
    const TColunas t{ds};
    Percorre(ibge, gvo_FormProcessando.get(),
             {QStringLiteral("Exportando Natimorto..."),
              &ds,
              {QStringLiteral("LIVROOBITO")},
              QStringLiteral("LIVROOBITO"),
              QStringLiteral("ORDEMOBITO"),
              [] { return QStringLiteral("CAUXILIAR"); },
              [&](const QString&) {
                  // The mother's age is passed as an integer here, while ExportaNascimentos passes
                  // it as text, so the two calls are not interchangeable.
                  ibge.AdicionaCartinF04(
                      t("LIVROOBITO"), t("ORDEMOBITO"), t("SITUACAOREGISTRO"), t.Data("DATAREGISTRO"),
                      t("LOCALFALECIMENTO"), t("SEXO"), t("DECL_OBITO"), t("CODIBGE_NASC"), t("ESTADO_NASC"),
                      t("PAIS_NASC"), t("CODIBGE_NASC_PAI"), t("ESTADO_NASC_PAI"), t("PAIS_NASC_PAI"),
                      t("CODIBGE_NASC_MAE"), t("ESTADO_NASC_MAE"), t("PAIS_NASC_MAE"), t("CODIBGE_RES_MAE"),
                      t("ESTADO_RES_MAE"), t("PAIS_RES_MAE"), ds.CampoPorNome(QStringLiteral("IDADEMAE")).ComoInteiro(),
                      t("PERIODOGESTACAO"), t("GEMEO"));
              },
              [&] { ibge.CARTINF04().GravaCARTINF04(ibge.CabecalhoCARTINF()); }});
}
