/*
 * Lists a month's deaths of people whose nationality code differs from the one held in
 * TCartorio::CodNacao. The constructor fixes the title and the card layout, and
 * CarregaConsultaRelatorio fills the cards from a direct query on the OBITO table. The month and
 * its text come from the base class through PeriodoSQL and MmMesAno.
 */
#include "documents/relatorios/FrmRelPoliciaFederal.h"

#include "core/state/Cartorio.h"
#include "core/widgets/RegistroFormularios.h"
#include "documents/relatorios/TextosRelatorio.h"

TfrmFRPreviewRelPoliciaFederal::TfrmFRPreviewRelPoliciaFederal(QWidget* p_Pai)
    : TFrmRel_ListaMensal(QStringLiteral(" Mês *"), p_Pai)
{
    setObjectName(QStringLiteral("frmFRPreviewRelPoliciaFederal"));
    setWindowTitle(QStringLiteral("Relatório de Óbito - Relação de Pessoas Estrangeiras"));
    TDefinicaoRelatorio& d = Report.definicao;
    d.titulo = QStringLiteral("Polícia Federal - Óbito - Relação de Pessoas Estrangeiras");
    auto c = [](const char* r, const char* f, int l = 1) { return TCampoFicha{QString::fromUtf8(r), QLatin1String(f), l}; };
    // Each field name here must equal a column or alias of the query, letter for letter;
    // CIDADEOBIRO and UFOBITO exist only as aliases there, so both places change together.
    d.ficha = TFichaRelatorio{{{c("Nome:", "NOME", 3), c("Nacionalidade:", "NACIONALIDADE", 2)},
                               {c("Data Nasc.:", "DATANASC"), c("Data Falec.:", "DATAOBITO"), c("Data Regist.:", "DATAREGISTRO")},
                               {c("Livro:", "LIVROOBITO"), c("Folha:", "FOLHAOBITO"), c("Termo:", "ORDEMOBITO"),
                                c("Matrícula:", "MATRICULA", 3)},
                               {c("Local do  Óbito:", "CIDADEOBIRO", 3), c("UF:", "UFOBITO")},
                               {c("Filiação:", "FILIACAO")}}};
    CausaDaMorteNoFim(*d.ficha);
}

void TfrmFRPreviewRelPoliciaFederal::Registra()
{
    RegistraClasseFormulario<TfrmFRPreviewRelPoliciaFederal>(QStringLiteral("TfrmFRPreviewRelPoliciaFederal"));
}

bool TfrmFRPreviewRelPoliciaFederal::CarregaConsultaRelatorio()
{
    // Only active entries; an entry without nationality is left out, a place of death is optional.
    AbreConsulta(QStringLiteral("SELECT O.LIVROOBITO, O.FOLHAOBITO, O.ORDEMOBITO, O.MATRICULA, O.NOME, O.NOMEPAI, "
                                "O.NOMEMAE, O.DATANASC, O.DATAOBITO, O.DATAREGISTRO, N.NACIONALIDADE, "
                                "C.CIDADE AS CIDADEOBIRO, C.ESTADO AS UFOBITO, O.CAUSAMORTE, "
                                "TRIM(COALESCE(O.NOMEPAI, '')) || ' e ' || TRIM(COALESCE(O.NOMEMAE, '')) AS FILIACAO "
                                "FROM OBITO O LEFT JOIN CIDADE C ON (O.CODCIDADE_2 = C.CODCIDADE) "
                                "JOIN NACIONALIDADE N ON (O.CODNACAO = N.CODNACAO) WHERE O.SITUACAOREGISTRO = 'A' AND "
                                "O.DATAREGISTRO BETWEEN %1 AND O.CODNACAO <> %2")
                     .arg(PeriodoSQL(QStringLiteral(" AND ")))
                     .arg(TCartorio::CodNacao));
    AgrupaMatricula(ClientDataSet);
    Report.definicao.subtitulo = QStringLiteral("Óbitos Registrados em: ") + MmMesAno();
    // A month without matching deaths also returns true.
    return true;
}
