/*
 * Lists one month's deaths as record cards, choosing them in two passes. The constructor describes
 * the card, while the month input belongs to the base class. CarregaConsultaRelatorio lets the
 * database choose by locality, status, period, sex and age text, then walks the loaded rows in
 * memory and deletes those whose numeric age or birthplace does not fit. The grouping by matrícula
 * and the subtitle come after that pass.
 */
#include "documents/relatorios/FrmPreviewExportaRelJuntaMilitar.h"

#include "core/state/Cartorio.h"
#include "core/widgets/RegistroFormularios.h"
#include "documents/relatorios/TextosRelatorio.h"

TFrmPreviewExportaRelJuntaMilitar::TFrmPreviewExportaRelJuntaMilitar(QWidget* p_Pai)
    : TFrmRel_ListaMensal(QStringLiteral(" Mês *"), p_Pai)
{
    setObjectName(QStringLiteral("FrmPreviewExportaRelJuntaMilitar"));
    setWindowTitle(QStringLiteral(" JM - Pessoas do sexo masc. entre 17 e 45 anos"));
    TDefinicaoRelatorio& d = Report.definicao;
    d.titulo = QStringLiteral("Junta Militar - Pessoas do sexo Masculino entre 17 e 45 anos");
    // Labels go through fromUtf8 because some carry accents; the field names are plain ASCII. The
    // third value is 1 unless given, so on the first row Nome gets 4 and Idade 1.
    auto c = [](const char* r, const char* f, int l = 1) { return TCampoFicha{QString::fromUtf8(r), QLatin1String(f), l}; };
    d.ficha = TFichaRelatorio{{{c("Nome:", "NOME", 4), c("Idade:", "IDADE")},
                               {c("Data Nasc.:", "DATANASC"), c("Data Falec.:", "DATAOBITO"), c("Data Regist.:", "DATAREGISTRO")},
                               {c("Livro:", "LIVROOBITO"), c("Folha:", "FOLHAOBITO"), c("Termo:", "ORDEMOBITO"),
                                c("Matrícula:", "MATRICULA", 3)},
                               {c("Naturalidade:", "NATURALIDADE", 3), c("UF:", "UFNASC")},
                               {c("Local do Óbito:", "CIDADEOBITO", 3), c("UF:", "UFOBITO")},
                               {c("Filiação:", "FILIACAO")}}};
    // Has to follow the assignment above, since *d.ficha needs a ficha already in place.
    CausaDaMorteNoFim(*d.ficha);
}

void TFrmPreviewExportaRelJuntaMilitar::Registra()
{
    RegistraClasseFormulario<TFrmPreviewExportaRelJuntaMilitar>(QStringLiteral("TFrmPreviewExportaRelJuntaMilitar"));
}

// The LEFT JOINs keep a death whose birth or death city has no CIDADE row, and COALESCE keeps one
// null parent from making the whole FILIACAO null. The answer is True even when no row is left.
bool TFrmPreviewExportaRelJuntaMilitar::CarregaConsultaRelatorio()
{
    // The office's own registration locality.
    AbreConsulta(QStringLiteral("SELECT O.NOME, O.NOMEPAI, O.NOMEMAE, O.DATANASC, O.DATAOBITO, O.DATAREGISTRO, O.IDADE, "
                                "O.CODCIDADE_1, O.CODCIDADE_2, O.CAUSAMORTE, C.CIDADE AS NATURALIDADE, C.ESTADO AS UFNASC, "
                                "CO.CIDADE AS CidadeObito, CO.ESTADO AS UFOBITO, O.LIVROOBITO, O.FOLHAOBITO, "
                                "O.ORDEMOBITO, O.MATRICULA, "
                                "TRIM(COALESCE(O.NOMEPAI, '')) || ' e ' || TRIM(COALESCE(O.NOMEMAE, '')) AS FILIACAO "
                                "FROM OBITO O LEFT JOIN CIDADE C ON (C.CODCIDADE = O.CODCIDADE_1) "
                                "LEFT JOIN CIDADE CO ON (CO.CODCIDADE = O.CODCIDADE_2) WHERE (O.CODLOCALIDADE = %1) AND "
                                "(O.SITUACAOREGISTRO = 'A') AND (O.DATAREGISTRO BETWEEN %2) AND (O.SEXO = 'M') AND "
                                "(O.IDADE BETWEEN '17' AND '45') AND (O.UDVIDA = 'A')")
                     .arg(TCartorio::CodLocalidade)
                     .arg(PeriodoSQL(QStringLiteral(" AND "))));
    // IDADE is text, so "4" passes the database's comparison: the ages are checked again as numbers.
    ClientDataSet.Primeiro();
    // No Proximo follows Exclui: the loop relies on the deletion making the next row current, and
    // a further step would pass over that row unchecked.
    while (!ClientDataSet.Fim()) {
        bool numero = false;
        // Text that is not a whole number counts as age 0 and so falls to the range test below; 17
        // and 45 themselves stay.
        int idade = ClientDataSet.CampoPorNome(QStringLiteral("IDADE")).ComoTexto().trimmed().toInt(&numero);
        if (!numero)
            idade = 0;
        // Only the exact state code "**" counts as foreign, and such a row is dropped whatever the
        // age.
        const bool estrangeiro = ClientDataSet.CampoPorNome(QStringLiteral("UFNASC")).ComoTexto().trimmed() == QLatin1String("**");
        if (idade < 17 || idade > 45 || estrangeiro)
            ClientDataSet.Exclui();
        else
            ClientDataSet.Proximo();
    }
    // Runs after the filter so that it works on the kept rows alone.
    AgrupaMatricula(ClientDataSet);
    Report.definicao.subtitulo = QStringLiteral("ÓBITOS REGISTRADOS EM: ") + MmMesAno();
    return true;
}
