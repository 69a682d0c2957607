/*
 * Lists the couples of a period's marriage processes, each as one card with the groom's rows above
 * the bride's. The constructor builds both halves from one template, which adds NOIVO or NOIVA to
 * each field name, and the query in CarregaConsultaRelatorio supplies its columns under exactly
 * those names. FormShow presets the period to the server's date, and the load goes no further when
 * the period check fails.
 */
#include "documents/relatorios/FrmRelPublicacaoJornal.h"

#include "core/state/InfoConexao.h"
#include "core/widgets/RegistroFormularios.h"
#include "shell/controls/QZ_DateEdit.h"

#include <QFormLayout>
#include <QLabel>

TFrmRel_PublicacaoJornal::TFrmRel_PublicacaoJornal(QWidget* p_Pai)
    : TFrmRelatorio(p_Pai)
{
    setObjectName(QStringLiteral("FrmRel_PublicacaoJornal"));
    setWindowTitle(QStringLiteral("Relatório - Publicação de Edital em Jornal"));
    QZ_DateEdit_Inicio = NovaData("QZ_DateEdit_Inicio");
    QZ_DateEdit_Final = NovaData("QZ_DateEdit_Final");
    m_Parametros->addRow(new QLabel(QStringLiteral("Período dos processos")));
    m_Parametros->addRow(QStringLiteral("De *"), QZ_DateEdit_Inicio);
    m_Parametros->addRow(QStringLiteral(" a *"), QZ_DateEdit_Final);
    TDefinicaoRelatorio& d = Report.definicao;
    d.titulo = QStringLiteral("Relatório para publicação de Proclamas");
    // Each couple: the groom's lines, then the bride's.
    auto pessoa = [](const char* p_Nome, const char* p_Parte) {
        // Joins the field stem to the suffix, so EC with NOIVO reads ECNOIVO. A new cell therefore
        // needs two query columns, one for each suffix.
        auto c = [p_Parte](const char* r, const char* f, int l = 1) {
            return TCampoFicha{QString::fromUtf8(r), QLatin1String(f) + QLatin1String(p_Parte), l};
        };
        // Three rows per person. Cells with an empty label print the value alone; for parents and
        // nationality the query has already put the label into the text.
        return std::vector<std::vector<TCampoFicha>>{
            {{QString::fromUtf8(p_Nome), QStringLiteral("NOME") + QLatin1String(p_Parte), 3}, c("", "EC"), c("", "NACAO", 2)},
            {c("Profissão:", "PROF"), c("Endereço:", "ENDERECO", 2), c("", "CIDUF")},
            {c("", "PAI"), c("", "MAE")}};
    };
    TFichaRelatorio ficha;
    // The groom's three rows go in first and the bride's three after them, which gives a card of
    // six rows in that order.
    for (auto& l : pessoa("Noivo:", "NOIVO"))
        ficha.linhas.push_back(l);
    for (auto& l : pessoa("Noiva:", "NOIVA"))
        ficha.linhas.push_back(l);
    d.ficha = ficha;
}

void TFrmRel_PublicacaoJornal::Registra()
{
    RegistraClasseFormulario<TFrmRel_PublicacaoJornal>(QStringLiteral("TFrmRel_PublicacaoJornal"));
}

void TFrmRel_PublicacaoJornal::FormShow(QObject* Sender)
{
    // Both ends start on the same day, so an untouched form asks for the processes of that single
    // date.
    QZ_DateEdit_Inicio->DefineData(TInfoConexao::DataServidor.ParteData());
    QZ_DateEdit_Final->DefineData(TInfoConexao::DataServidor.ParteData());
    QZ_DateEdit_Final->setFocus();
    TFrmRelatorio::FormShow(Sender);
}

bool TFrmRel_PublicacaoJornal::CarregaConsultaRelatorio()
{
    if (!ValidaPeriodoDatas(QZ_DateEdit_Inicio, QZ_DateEdit_Final))
        return false;
    // Joining a label to a null value gives null, so an unknown father leaves no bare 'Pai: '
    // behind. A marital status other than D, S or V has no branch in the CASE and also gives null.
    // The left joins keep couples whose city or nationality is not filled in, whereas a process
    // must have both a groom and a bride to appear. BETWEEN includes both end dates, and a process
    // with a null TIPOCASAMENTO or GRATUITO fails the WHERE and is left out.
    AbreConsulta(QStringLiteral(
        "SELECT O.NOMENOIVO, 'Pai: ' || O.NOMEPAI AS PAINOIVO, 'Mãe: ' || O.NOMEMAE AS MAENOIVO, "
        "O.ENDERECO || ', ' || O.NUMEROPREDIO || ' - ' || O.BAIRRO AS ENDERECONOIVO, "
        "CNO.CIDADE || '-' || CNO.ESTADO AS CIDUFNOIVO, 'Nacionalidade: ' || NCO.NACIONALIDADE AS NACAONOIVO, "
        "CASE WHEN O.ESTADOCIVILNOIVO = 'D' THEN 'DIVORCIADO' WHEN O.ESTADOCIVILNOIVO = 'S' THEN 'SOLTEIRO' "
        "WHEN O.ESTADOCIVILNOIVO = 'V' THEN 'VIÚVO' END AS ECNOIVO, O.PROFISSAO AS PROFNOIVO, A.NOMENOIVA, "
        "'Pai: ' || A.NOMEPAI AS PAINOIVA, 'Mãe: ' || A.NOMEMAE AS MAENOIVA, "
        "A.ENDERECO || ', ' || A.NUMEROPREDIO || ' - ' || A.BAIRRO AS ENDERECONOIVA, "
        "CNA.CIDADE || '-' || CNA.ESTADO AS CIDUFNOIVA,  'Nacionalidade: ' || NCA.NACIONALIDADE AS NACAONOIVA, "
        "CASE WHEN A.ESTADOCIVILNOIVA = 'D' THEN 'DIVORCIADA' WHEN A.ESTADOCIVILNOIVA = 'S' THEN 'SOLTEIRA' "
        "WHEN A.ESTADOCIVILNOIVA = 'V' THEN 'VIÚVA' END AS ECNOIVA, A.PROFISSAO AS PROFNOIVA "
        "FROM NOIVO O JOIN CASAMENTO C ON (O.CODNOIVO = C.CODNOIVO) JOIN NOIVA A ON (A.CODNOIVA = C.CODNOIVA) "
        "LEFT JOIN CIDADE CNO ON (O.CODCIDADE = CNO.CODCIDADE) LEFT JOIN CIDADE CNA ON (A.CODCIDADE_1 = CNA.CODCIDADE) "
        "LEFT JOIN NACIONALIDADE NCO ON (O.CODNACAO = NCO.CODNACAO) "
        "LEFT JOIN NACIONALIDADE NCA ON (A.CODNACAO = NCA.CODNACAO) "
        "WHERE (C.TIPOCASAMENTO <> 'U') AND (C.GRATUITO = 'N') AND (C.DATAPROCESSO BETWEEN %1 AND %2) "
        "ORDER BY C.DATAPROCESSO")
                     .arg(DataSQL(QZ_DateEdit_Inicio), DataSQL(QZ_DateEdit_Final)));
    Report.definicao.subtitulo = QStringLiteral("RELAÇÃO PARA PUBLICAÇÃO DE PROCLAMAS DOS CONTRAENTES ATENDIDOS DE: %1 à %2")
                                     .arg(QZ_DateEdit_Inicio->Texto(), QZ_DateEdit_Final->Texto());
    // A period without couples still returns true; only the period check gives false.
    return true;
}
