#pragma once
// A document of document management (GED_DOCUMENTO): a scanned or imported
// file attached to one record (GED_DOC_REL), with one or more versions
// (GED_VERSAO_DOC) whose files lie in the file server's folder tree:
//     <file server>/<default folder>/<group folder>/<block of the key>/GED_<document>_<version>.<EXT>
#include "core/data/Model.h"

#include <QString>

#include <memory>

class TGED_DocumentoCTR : public TModel {
    MAPEAMENTO(TGED_DocumentoCTR, "GED_DOCUMENTO");
    CAMPO(int, IDGED_DOCUMENTO, {.Titulo = "Código Doc.", .Chave = true, .PodeSerNulo = false, .TamanhoColunaGrid = 70, .AlinhamentoGrid = "C", .TipoCampo = ftInteger});
    GENERATOR(IDGED_DOCUMENTO, "IDGED_DOCUMENTO_GEN");
    CAMPO(int, IDGED_GRUPO_DOC, {.Titulo = "Código Grupo", .PodeSerNulo = false, .TamanhoColunaGrid = 70, .AlinhamentoGrid = "C", .TipoCampo = ftInteger});
    CAMPO(int, IDGED_TIPO_DOC, {.Titulo = "Código Tipo Doc.", .PodeSerNulo = false, .TamanhoColunaGrid = 70, .AlinhamentoGrid = "C", .TipoCampo = ftInteger});
    CAMPO(QString, DESCRICAO, {.Titulo = "Descrição", .Tamanho = 100, .TamanhoColunaGrid = 300});
    CAMPO(QString, NOME_ARQUIVO_FISICO, {.Titulo = "NOME_ARQUIVO_FISICO", .Tamanho = 100, .PodeSerNulo = false, .TamanhoColunaGrid = 150});
    CAMPO(QString, PODE_EXCLUIR, {.Titulo = "PODE_EXCLUIR", .Tamanho = 1, .PodeSerNulo = false, .TamanhoColunaGrid = 40, .AlinhamentoGrid = "C"});
    CAMPO(QString, PODE_ALTERAR, {.Titulo = "PODE_ALTERAR", .Tamanho = 1, .PodeSerNulo = false, .TamanhoColunaGrid = 40, .AlinhamentoGrid = "C"});
    // While the document waits in the working folder, before it is saved:
    PROPRIEDADE(QString, NOME_ARQUIVO_TEMP);       // full path of the working file
    PROPRIEDADE(QString, NOME_ARQUIVO_IMPORTADO);  // a path whose file name is the imported file's own
    PROPRIEDADE(QString, ORIGEM_TEMP);             // "D" scanned, "I" imported
    PROPRIEDADE(bool, DELETADO);                   // removed from the working folder
    PROPRIEDADE(QString, ACAO_TEMP);               // "I" new, "A" new version, "E" deletion
    PROPRIEDADE(int, IDDOC_TEMP);                  // the existing document of a new version

public:
    // Prefix of the stored file names of every document the program makes.
    static inline const QString PREFIXO_ARQUIVO = QStringLiteral("GED");

    bool PodeGravar(const QString& p_Operacao) override;
    void DefineGeneratorFinal() override;
    bool ValidaRegrasNivelSeguranca(const QString&) override { return true; }
    void SetOldValue(TModel&) override {}
    void CarregaSelectConsulta(QString& p_Select, QString& p_From, QString& p_WhereFixo, QString& p_WhereFiltro,
                               QString& p_Order, QString& p_FiltroAtivo, QString& p_FiltroInativo) override;

    static std::unique_ptr<TGED_DocumentoCTR> CarregaObjeto(const QString& p_Codigo,
                                                            const QString& p_Status = QString(),
                                                            const QString& p_ListaDeCampos = QString());
    // Key = the generator's current value + 1 (not advanced).
    static std::unique_ptr<TGED_DocumentoCTR> NovoRegistro();

    // The folder of a record group (1 to 14) under the default folder;
    // empty for any other number.
    static QString RetornaNomePastaGEDDoc(int p_IDGrupoDocumento);

    // The stored name of a version: p_NomeArq + "_" + p_Versao + "." + p_Extensao.
    static QString NomeArquivoVersao(const QString& p_NomeArq, int p_Versao, const QString& p_Extensao);

    // Copies the working file p_Arquivo into its place in the store (the
    // group and block folders made when missing) under the name above. The
    // working file stays: its caller removes it once the rows are committed.
    // A name already stored is never overwritten and the call fails; so do
    // a group outside 1 to 14, a folder that cannot be reached (each with a
    // message) and a copy that cannot be made (nothing is left behind).
    // p_Destino, when given, receives the stored file's local path.
    static bool GravaArquivoNaPasta(int p_IDGrupoDocumento, const QString& p_ChaveDUXOR, const QString& p_NomeArq,
                                    int p_Versao, const QString& p_Extensao, const QString& p_Arquivo,
                                    QString* p_Destino = nullptr);
};
