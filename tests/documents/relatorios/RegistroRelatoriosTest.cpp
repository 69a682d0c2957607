// Every report form opens by its class name with its caption.
#include "core/widgets/RegistroFormularios.h"
#include "documents/relatorios/RegistroRelatorios.h"
#include "tests/documents/relatorios/ComRelatorio.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Registers the report forms and then, for each row of a table, creates the form by class name and
// compares its window title. The fixture adds nothing to its base.
class RegistroRelatoriosTest : public TTesteRelatorios {};

TEST_F(RegistroRelatoriosTest, CadaRelatorioAbrePeloNomeDaClasseComSuaLegenda)
{
    // Comes before the loop because both the check and the creation by name depend on what has
    // been registered.
    RegistraFormulariosRelatorios();
    // Captions are compared exactly, so the leading space in two of them, the Livro E index and
    // the JM list, is part of what is expected.
    const struct {
        const char *classe, *legenda;
    } formularios[] = {
        {"TFrmRel_IndiceNascimento", "Relatório - Índice de Nascimento"},
        {"TFrmRel_IndiceObito", "Relatório - Índice de Óbito"},
        {"TFrmRel_IndiceCasamento", "Relatório - Índice de Casamento"},
        {"TFrmRel_IndiceLivroE", " Relatório - Índice Livro E"},
        {"TFrmRel_IndiceFeitos", "Relatório - Índice de Feitos"},
        {"TfrmFRPreviewCabecalhoFeitos", "Cabeçalho Livro de Feitos"},
        {"TfrmFRPreviewRelPoliciaFederal", "Relatório de Óbito - Relação de Pessoas Estrangeiras"},
        {"TfrmFRPreviewRelOutrasInstituicoes", "Relatório Outras Instituições"},
        {"TFrmPreviewExportaRelJuntaMilitar", " JM - Pessoas do sexo masc. entre 17 e 45 anos"},
        {"TFrmRel_ConfIndicacaoPaternidade", "Conferência Indicação de Paternidade"},
        {"TFrmRel_NomesMaisRegistrados", "Nomes mais Registrados"},
        {"TFrmRel_MaternidadePeriodo", "Nascimentos por Maternidade/Período"},
        {"TFrmRel_RelacaoRegistroIndigena", "Relatório - Relação de Registro Indígena"},
        {"TFrmRel_ResumoIdadeRegistroIndigena", "Resumo por Idade - Registro Indígena"},
        {"TFrmRel_PublicacaoJornal", "Relatório - Publicação de Edital em Jornal"},
        {"TFrmRelCasamentosLavrados", "Relatório - Casamentos Lavrados"}};
    for (const auto& f : formularios) {
        // The rows share the same assertions, so the trace is what tells which class failed.
        SCOPED_TRACE(f.classe);
        ASSERT_TRUE(ClasseFormularioRegistrada(QLatin1String(f.classe)));
        // The pointer owns the form and frees it at the end of each turn. A null result or a
        // widget not derived from TfrmFRPreview both give a null cast, and the ASSERT stops before
        // the title is read through it.
        std::unique_ptr<QWidget> form(CriaFormularioPorClasse(QLatin1String(f.classe)));
        ASSERT_NE(qobject_cast<TfrmFRPreview*>(form.get()), nullptr);
        EXPECT_EQ(form->windowTitle(), QString::fromUtf8(f.legenda));
    }
}

}  // namespace
