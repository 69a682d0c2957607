/*
 * Prints the index of one marriage book, with groom over bride and their mothers on matching
 * lines. The base class supplies the book number, locality and sort choice; this form adds the
 * book letter and the columns. FormShow presets the letter, then CarregaConsultaRelatorio has the
 * base check its inputs, and book, letter, locality and order together shape the query. The column
 * functions read the loaded rows from ClientDataSet.
 */
#include "documents/relatorios/FrmRelIndiceCasamento.h"

#include "core/base/Texto.h"
#include "core/widgets/RegistroFormularios.h"
#include "documents/relatorios/TextosRelatorio.h"
#include "shell/controls/QZ_ComboSelecao.h"
#include "shell/controls/QZ_ValidadorNum.h"

#include <QFormLayout>
#include <QLabel>
#include <QScrollArea>

// The three sort captions stand in the same order as the ordens array in CarregaConsultaRelatorio;
// change one and the other must follow.
TFrmRel_IndiceCasamento::TFrmRel_IndiceCasamento(QWidget* p_Pai)
    : TFrmRel_IndiceLivro(QStringLiteral(" Livro Nº  *"),
                          {QStringLiteral(" Noivo"), QStringLiteral(" Noiva"), QStringLiteral(" Termo")}, p_Pai)
{
    setObjectName(QStringLiteral("FrmRel_IndiceCasamento"));
    setWindowTitle(QStringLiteral("Relatório - Índice de Casamento"));
    cxRadioGroupOrdenar->setObjectName(QStringLiteral("cxRadioGroupOrdem"));
    // The cast gives null when the row has no label or it is not a QLabel, and the caption then
    // stays as the base set it.
    if (auto* rotulo = qobject_cast<QLabel*>(m_Parametros->labelForField(cxRadioGroupOrdenar)))
        rotulo->setText(QStringLiteral(" Ordem de Impressão"));
    QZ_ComboSelecao_Tipo = new TQZ_ComboSelecao(ScrlBxFundoTela->widget());
    QZ_ComboSelecao_Tipo->setObjectName(QStringLiteral("QZ_ComboSelecao_Tipo"));
    QZ_ComboSelecao_Tipo->DefineValues({QStringLiteral("B0 | B"), QStringLiteral("B1 | B-AUX")});
    // Rows count from 0, so the letter goes in as the second row and pushes the later ones down.
    m_Parametros->insertRow(1, QStringLiteral(" Letra Livro"), QZ_ComboSelecao_Tipo);

    Report.definicao.titulo = QStringLiteral("Índice de Casamento");
    Report.definicao.linhasDetalhe = 2;
    // Groom over bride, each with the name taken at the marriage when there is one.
    auto contraentes = [this](int l) {
        // A groom "JOSE LIMA" who became "JOSE LIMA SOUZA" prints as "JOSE LIMA / JOSE LIMA
        // SOUZA"; with a blank new name only the first is printed. Trimming makes a field of
        // spaces count as blank.
        auto nome = [&](const char* p_Nome, const char* p_Novo) {
            const QString novo = TextoCampo(ClientDataSet, l, QLatin1String(p_Novo)).trimmed();
            const QString n = TextoCampo(ClientDataSet, l, QLatin1String(p_Nome)).trimmed();
            return novo.isEmpty() ? n : n + QStringLiteral(" / ") + novo;
        };
        return nome("NOMENOIVO", "NOVONOMENOIVO") + QLatin1Char('\n') + nome("NOMENOIVA", "NOVONOMENOIVA");
    };
    // Keeps the groom's mother on the first line and the bride's on the second, level with the
    // names in the column beside it. NOMEMAE_1 is the alias the query gives the bride's mother, as
    // both tables call the field NOMEMAE.
    auto maes = [this](int l) {
        return TextoCampo(ClientDataSet, l, QStringLiteral("NOMEMAE")) + QLatin1Char('\n') +
               TextoCampo(ClientDataSet, l, QStringLiteral("NOMEMAE_1"));
    };
    Report.definicao.colunas = {
        {QStringLiteral("NOMENOIVO"), QStringLiteral("Nome dos Contraentes/Novo Nome Adotado"), 7, Qt::AlignLeft, contraentes},
        {QStringLiteral("NOMEMAE"), QStringLiteral("Nome da Mãe"), 5, Qt::AlignLeft, maes},
        {QStringLiteral("FOLHACASAMENTO"), QStringLiteral("FI"), 1, Qt::AlignHCenter},
        {QStringLiteral("ORDEMCASAMENTO"), QStringLiteral("Termo"), 1, Qt::AlignHCenter},
        {QStringLiteral("DATAREGISTRO"), QStringLiteral("Registro"), 2, Qt::AlignHCenter}};
}

void TFrmRel_IndiceCasamento::Registra()
{
    RegistraClasseFormulario<TFrmRel_IndiceCasamento>(QStringLiteral("TFrmRel_IndiceCasamento"));
}

// Puts the letter back to B0 at each showing, before the base class does its own part.
void TFrmRel_IndiceCasamento::FormShow(QObject* Sender)
{
    QZ_ComboSelecao_Tipo->SetTexto(QStringLiteral("B0"), 0);
    TFrmRel_IndiceLivro::FormShow(Sender);
}

bool TFrmRel_IndiceCasamento::CarregaConsultaRelatorio()
{
    if (!ValidaLivroELocalidade())
        return false;
    // Indexed by OrdemEscolhida() without a range check here, so the choice must be 0, 1 or 2:
    // groom, bride or termo.
    static const char* const ordens[] = {" ORDER BY N.NOMENOIVO", " ORDER BY NV.NOMENOIVA", " ORDER BY C.ORDEMCASAMENTO"};
    // With no letter chosen the search falls back to B0, the same one FormShow presets.
    const QString letra = QZ_ComboSelecao_Tipo->GetSigla().isEmpty() ? QStringLiteral("B0") : QZ_ComboSelecao_Tipo->GetSigla();
    // The first arg call fills %1, and the second fills %2 to %4 in one pass, so text put in for
    // one marker is not searched for another. A marriage needs both its NOIVO and NOIVA rows to
    // appear.
    AbreConsulta(QStringLiteral("SELECT C.LIVROCASAMENTO, C.FOLHACASAMENTO, C.DATAREGISTRO, C.ORDEMCASAMENTO, "
                                "N.NOMENOIVO, N.NOMEMAE, NV.NOMENOIVA, NV.NOMEMAE AS NOMEMAE_1, N.NOVONOMENOIVO, "
                                "NV.NOVONOMENOIVA FROM CASAMENTO C JOIN NOIVO N ON (C.CODNOIVO = N.CODNOIVO) "
                                "JOIN NOIVA NV ON (C.CODNOIVA = NV.CODNOIVA) WHERE C.LIVROCASAMENTO = %1 AND "
                                "(C.LETRA_LIVRO = %2)  AND (C.CODLOCALIDADE = %3) %4")
                     .arg(QZ_ValidadorNum_Livro->GetValueAsInteger())
                     .arg(QuotedStr(letra), LocalidadeChave(), QLatin1String(ordens[OrdemEscolhida()])));
    // Built from the inputs at each run, so the heading names the book just queried, even when it
    // has no rows.
    Report.definicao.subtitulo = QStringLiteral("LIVRO Nº: %1 %2     %3")
                                     .arg(QZ_ComboSelecao_Tipo->currentText(), QZ_ValidadorNum_Livro->text().trimmed(),
                                          LocalidadeDescricao());
    return true;
}
