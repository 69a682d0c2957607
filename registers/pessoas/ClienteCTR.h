/*
 * Maps a row of CLIENTE to an object that is cleaned and checked before a save and can be turned
 * into document text. One table serves both kinds of party, so TIPOCLIENTE decides which columns
 * have meaning, and a save empties many of those that belong to the other kind. The mapped fields
 * feed the save rules, the search and the grid alike. The paragraph methods take a client code and
 * read the database instead of the object's own fields, so unsaved changes do not show in them.
 */
#pragma once
// The persons and companies the office deals with (CLIENTE): natural persons
// (TIPOCLIENTE "F") and companies ("J"), with who represents them, the
// checks of every save and the qualification paragraphs that open each
// party's part of a document.
#include "core/data/Model.h"
#include "registers/pessoas/RepresentanteCTR.h"

#include <QString>
#include <QStringList>

#include <memory>

// Looked-up names of a person's row, each trimmed.
struct TDadosAdicionaisCliente {
    // From NACIONALIDADE through CODNACAO; like the rest of the struct, empty when the code finds
    // no row.
    QString Nacionalidade;
    // The city of birth, through CODCIDADE_1, not the nationality.
    QString Naturalidade;
    QString UFNaturalidade;
    // The city of residence, through CODCIDADE.
    QString CidadeReside;
    QString UFReside;
};

// The documents a party's paragraph is written for.
enum TTipoRegistro { trEscritura, trProcuracao, trLivroE };

// One party, with its representatives as detail rows. The column names are also used in the SQL
// and the save rules, so renaming a field means changing those too.
class TClienteCTR : public TModel {
    MAPEAMENTO(TClienteCTR, "CLIENTE");
    // Zero or less means no key yet; DefineGeneratorFinal then takes one from the generator.
    CAMPO(int, CODCLIENTE, {.Titulo = "Código", .Chave = true, .PodeSerNulo = false, .TamanhoColunaGrid = 8, .AlinhamentoGrid = "D", .TipoCampo = ftInteger});
    GENERATOR(CODCLIENTE, "CODCLIENTE_GEN");
    CAMPO(QString, NOME, {.Titulo = "Nome", .Tamanho = 60, .PodeSerNulo = false, .TamanhoColunaGrid = 54});
    // "F" gives feminine endings in the paragraphs; any other value gives masculine ones.
    CAMPO(QString, SEXO, {.Titulo = "Sexo", .Tamanho = 1, .TamanhoColunaGrid = 5});
    // "S" single, "C" married, "V" widowed, "D" divorced, "J" judicially separated. Any value but
    // "C" makes the save drop the spouse.
    CAMPO(QString, ESTADOCIVIL, {.Titulo = "Estado Civil", .Tamanho = 1, .TamanhoColunaGrid = 10});
    CAMPO(TDateTime, DATANASCIMENTO, {.Titulo = "Data Nasc.", .TamanhoColunaGrid = 10, .CampoTimeStamp = true, .AlinhamentoGrid = "C", .TipoCampo = ftDate});
    // Free-form identity number, emptied on save once RG_NUMERO, RG_SIGLAORGAO and RG_UF are all
    // filled. The paragraphs fall back on it only when RG_NUMERO is empty.
    CAMPO(QString, IDENTIDADE, {.Titulo = "RG", .Tamanho = 25, .TamanhoColunaGrid = 25});
    // Printed after whichever form of the RG is written, the structured or the free one.
    CAMPO(TDateTime, DATAEXPEDICAORG, {.Titulo = "Data Exp. RG", .TamanhoColunaGrid = 12, .CampoTimeStamp = true, .AlinhamentoGrid = "C", .TipoCampo = ftDate});
    CAMPO(QString, PROFISSAO, {.Titulo = "Profissão", .Tamanho = 30, .TamanhoColunaGrid = 30});
    // Eleven characters without punctuation; the mask adds it for display. Emptied for companies.
    CAMPO(QString, CPF, {.Titulo = "CPF", .Tamanho = 11, .Mascara = "999\\.999\\.999\\-99;0; ", .TamanhoColunaGrid = 14});
    // "J" selects the company rules on save. The paragraph methods test for exactly "F" or "J" and
    // return an empty text for the other kind.
    CAMPO(QString, TIPOCLIENTE, {.Titulo = "Tipo Cliente", .Tamanho = 1, .PermiteConsulta = false, .TamanhoColunaGrid = 1});
    CAMPO(QString, OUTRODOCUMENTO, {.Titulo = "Outro Doc.", .Tamanho = 20, .TamanhoColunaGrid = 20});
    // Fourteen characters without punctuation, emptied when a natural person is saved.
    CAMPO(QString, CNPJ, {.Titulo = "CNPJ", .Tamanho = 14, .Mascara = "99\\.999\\.999\\/9999\\-99;0; ", .TamanhoColunaGrid = 17});
    CAMPO(QString, ENDERECO, {.Titulo = "Endereço", .Tamanho = 40, .TamanhoColunaGrid = 40});
    CAMPO(QString, NUMPREDIO, {.Titulo = "Nº Prédio", .Tamanho = 6, .TamanhoColunaGrid = 6});
    CAMPO(QString, BAIRRO, {.Titulo = "Bairro", .Tamanho = 30, .TamanhoColunaGrid = 30});
    CAMPO(QString, CEP, {.Titulo = "CEP", .Tamanho = 8, .Mascara = "99999\\-999;0; ", .TamanhoColunaGrid = 8});
    CAMPO(QString, COMPLEMENTO, {.Titulo = "Complemento", .Tamanho = 15, .TamanhoColunaGrid = 15});
    // "S" when the couple share an address, which the paragraphs then write once, in the plural.
    // It may not be NULL, so the save rules reset it to "N" instead of clearing it.
    CAMPO(QString, MESMOENDERECOCONJUGE, {.Titulo = "MESMOENDERECOCONJUGE", .Tamanho = 1, .PodeSerNulo = false, .MostraNoGride = false, .PermiteConsulta = false});
    // "P" partial community, "U" universal community, "S" separation, "A" final participation in
    // acquisitions. Other values print no regime.
    CAMPO(QString, REGIMECASAMENTO, {.Titulo = "REGIMECASAMENTO", .Tamanho = 1, .MostraNoGride = false, .PermiteConsulta = false});
    CAMPO(TDateTime, DATACASAMENTO, {.Titulo = "DATACASAMENTO", .MostraNoGride = false, .PermiteConsulta = false, .CampoTimeStamp = true, .AlinhamentoGrid = "C", .TipoCampo = ftDate});
    // "S" prints the marriage as earlier than law 6.515/77; any other value prints it as under
    // that law.
    CAMPO(QString, ANTERIORLEI, {.Titulo = "ANTERIORLEI", .Tamanho = 1, .MostraNoGride = false, .PermiteConsulta = false});
    CAMPO(QString, NOMEPAI, {.Titulo = "Nome do Pai", .Tamanho = 60, .TamanhoColunaGrid = 60});
    CAMPO(QString, NOMEMAE, {.Titulo = "Nome da Mãe", .Tamanho = 60, .TamanhoColunaGrid = 60});
    // The spouse's CODCLIENTE, reset to 0 for companies and for persons who are not married. The
    // paragraphs take the spouse from the document's link row, not from here.
    CAMPO(int, CODCLIENTE_1, {.Titulo = "CODCLIENTE_1", .MostraNoGride = false, .PermiteConsulta = false, .TipoCampo = ftInteger});
    // Reset to 0 for companies; a new record starts with the office's nationality when one is set.
    CAMPO(int, CODNACAO, {.Titulo = "CODNACAO", .MostraNoGride = false, .PermiteConsulta = false, .TipoCampo = ftInteger});
    // City of residence, or of the company's seat.
    CAMPO(int, CODCIDADE, {.Titulo = "CODCIDADE", .MostraNoGride = false, .PermiteConsulta = false, .TipoCampo = ftInteger});
    // City of birth, reset to 0 for companies.
    CAMPO(int, CODCIDADE_1, {.Titulo = "CODCIDADE_1", .MostraNoGride = false, .PermiteConsulta = false, .TipoCampo = ftInteger});
    // First link of the company's registration clause: without this name the number and dates
    // below are not printed.
    CAMPO(QString, NOMEJUNTACOM, {.Titulo = "NOMEJUNTACOM", .Tamanho = 60, .TamanhoColunaGrid = 60});
    // Number of the last change to the articles, printed only when name, number and date of the
    // first registration are all present.
    CAMPO(QString, NUMULTALTJUNTACOM, {.Titulo = "NUMULTALTJUNTACOM", .Tamanho = 3, .TamanhoColunaGrid = 3});
    CAMPO(TDateTime, DATAALTJUNTACOM, {.Titulo = "DATAALTJUNTACOM", .CampoTimeStamp = true, .AlinhamentoGrid = "C", .TipoCampo = ftDate});
    CAMPO(QString, NUMJUNTACOM, {.Titulo = "NUMJUNTACOM", .Tamanho = 15, .MostraNoGride = false, .PermiteConsulta = false});
    CAMPO(TDateTime, DATAREGJUNTACOM, {.Titulo = "DATAREGJUNTACOM", .MostraNoGride = false, .PermiteConsulta = false, .CampoTimeStamp = true, .AlinhamentoGrid = "C", .TipoCampo = ftDate});
    // The four grandparents' names are trimmed when a natural person is saved; the qualification
    // paragraphs do not print them.
    CAMPO(QString, AVOPATERNO, {.Titulo = "AVOPATERNO", .Tamanho = 60, .MostraNoGride = false, .PermiteConsulta = false});
    CAMPO(QString, AVOPATERNA, {.Titulo = "AVOPATERNA", .Tamanho = 60, .MostraNoGride = false, .PermiteConsulta = false});
    CAMPO(QString, AVOMATERNO, {.Titulo = "AVOMATERNO", .Tamanho = 60, .MostraNoGride = false, .PermiteConsulta = false});
    CAMPO(QString, AVOMATERNA, {.Titulo = "AVOMATERNA", .Tamanho = 60, .MostraNoGride = false, .PermiteConsulta = false});
    // Goes with IDENTIDADE, as RG_SIGLAORGAO goes with RG_NUMERO.
    CAMPO(QString, ORGAOEMISSOR_RG, {.Titulo = "Órgão Emissor RG", .Tamanho = 20, .TamanhoColunaGrid = 20});
    CAMPO(QString, RNE, {.Titulo = "RNE", .Tamanho = 20, .TamanhoColunaGrid = 20});
    // Bar number, printed for the party itself but not when the person appears as someone's
    // spouse.
    CAMPO(QString, OAB, {.Titulo = "OAB", .Tamanho = 20, .TamanhoColunaGrid = 20});
    CAMPO(QString, UF_OAB, {.Titulo = "UF OAB", .Tamanho = 2, .TamanhoColunaGrid = 5});
    CAMPO(QString, DDDTELEFONE1, {.Titulo = "DDD", .Tamanho = 2, .PermiteConsulta = false, .TamanhoColunaGrid = 3});
    // Stored right-aligned in nine characters, so it can begin with padding; trim it before
    // joining it to the area code.
    CAMPO(QString, TELEFONE1, {.Titulo = "Telefone", .Tamanho = 9, .Mascara = "99999\\-9999;0; ", .TamanhoColunaGrid = 9});
    CAMPO(QString, DDDTELEFONE2, {.Titulo = "DDD", .Tamanho = 2, .PermiteConsulta = false, .TamanhoColunaGrid = 3});
    CAMPO(QString, TELEFONE2, {.Titulo = "Telefone", .Tamanho = 9, .Mascara = "99999\\-9999;0; ", .TamanhoColunaGrid = 9});
    // Calculated: CIDADE and ESTADO come from the join with the city table and are not stored in
    // CLIENTE. Searches need the prefixed name because of that join.
    CAMPO(QString, CIDADE, {.Titulo = "Cidade", .Tamanho = 40, .CampoCalculado = true, .TamanhoColunaGrid = 40, .CampoPesquisa = "CID.CIDADE"});
    CAMPO(QString, ESTADO, {.Titulo = "Estado", .Tamanho = 2, .CampoCalculado = true, .TamanhoColunaGrid = 8, .CampoPesquisa = "CID.ESTADO"});
    CAMPO(QString, FIR_DIGITAL, {.Titulo = "FIR_DIGITAL", .MostraNoGride = false, .PermiteConsulta = false, .TipoCampo = ftMemo});
    CAMPO(QString, FINGER_ID, {.Titulo = "FINGER_ID", .Tamanho = 20, .MostraNoGride = false, .PermiteConsulta = false});
    CAMPO(QString, EMAIL, {.Titulo = "EMAIL", .Tamanho = 50, .TamanhoColunaGrid = 50});
    // With RG_SIGLAORGAO and RG_UF it forms the structured identity that is validated on save.
    CAMPO(QString, RG_NUMERO, {.Titulo = "RG Nº", .Tamanho = 14, .TamanhoColunaGrid = 10});
    CAMPO(QString, RG_ORGAOEMISSOR, {.Titulo = "RG Emissor", .Tamanho = 2, .TamanhoColunaGrid = 8});
    // Issuer's abbreviation, the one used in validation and in the paragraphs; RG_ORGAOEMISSOR is
    // only trimmed on save.
    CAMPO(QString, RG_SIGLAORGAO, {.Titulo = "RG Emissor", .Tamanho = 25, .TamanhoColunaGrid = 8});
    CAMPO(QString, RG_UF, {.Titulo = "RG UF", .Tamanho = 2, .TamanhoColunaGrid = 8});
    CAMPO(QString, CNH, {.Titulo = "CNH", .Tamanho = 11, .TamanhoColunaGrid = 11});
    CAMPO(QString, CNH_UF, {.Titulo = "CNH UF", .Tamanho = 2, .TamanhoColunaGrid = 8});
    // Free note on the marriage regime, printed after the regime phrase or by itself when there is
    // no regime.
    CAMPO(QString, ANOTACAOREGIMEDEBENS, {.Titulo = "ANOTACAOREGIMEDEBENS", .Tamanho = 250, .TamanhoColunaGrid = 250});
    CAMPO(TDateTime, CNH_EXPEDICAO, {.Titulo = "Data Exp. CNH", .PermiteConsulta = false, .TamanhoColunaGrid = 15, .CampoTimeStamp = true, .AlinhamentoGrid = "C", .TipoCampo = ftDate});
    // Computed from NOME by PodeGravar; a value set by hand is overwritten at the next save.
    CAMPO(QString, NOME_FONETICO, {.Titulo = "Nome Fonético", .Tamanho = 60, .TamanhoColunaGrid = 60, .CampoFonetico = true});
    // The work address, trimmed on save for both kinds of party and not read by the paragraph
    // methods.
    CAMPO(QString, ENDERECO_PROF, {.Titulo = "ENDERECO_PROF", .Tamanho = 40, .MostraNoGride = false, .PermiteConsulta = false});
    CAMPO(QString, NUMPREDIO_PROF, {.Titulo = "NUMPREDIO_PROF", .Tamanho = 6, .MostraNoGride = false, .PermiteConsulta = false});
    CAMPO(QString, BAIRRO_PROF, {.Titulo = "BAIRRO_PROF", .Tamanho = 30, .MostraNoGride = false, .PermiteConsulta = false});
    CAMPO(QString, CEP_PROF, {.Titulo = "CEP_PROF", .Tamanho = 8, .MostraNoGride = false, .PermiteConsulta = false});
    CAMPO(QString, COMPLEMENTO_PROF, {.Titulo = "COMPLEMENTO_PROF", .Tamanho = 15, .MostraNoGride = false, .PermiteConsulta = false});
    CAMPO(int, CODCIDADE_PROF, {.Titulo = "CODCIDADE_PROF", .MostraNoGride = false, .PermiteConsulta = false, .TipoCampo = ftInteger});
    CAMPO(QString, DDDFONE1_PROF, {.Titulo = "DDDFONE1_PROF", .Tamanho = 2, .MostraNoGride = false, .PermiteConsulta = false});
    CAMPO(QString, TELEFONE1_PROF, {.Titulo = "TELEFONE1_PROF", .Tamanho = 9, .MostraNoGride = false, .PermiteConsulta = false});
    CAMPO(QString, DDDFONE2_PROF, {.Titulo = "DDDFONE2_PROF", .Tamanho = 2, .MostraNoGride = false, .PermiteConsulta = false});
    CAMPO(QString, TELEFONE2_PROF, {.Titulo = "TELEFONE2_PROF", .Tamanho = 9, .MostraNoGride = false, .PermiteConsulta = false});
    CAMPO(QString, EMAIL_PROF, {.Titulo = "EMAIL_PROF", .Tamanho = 50, .MostraNoGride = false, .PermiteConsulta = false});
    CAMPO(QString, UTILIZA_ENDPROF_NOATO, {.Titulo = "UTILIZA_ENDPROF_NOATO", .Tamanho = 1, .MostraNoGride = false, .PermiteConsulta = false});
    CAMPO(QString, EXPOSTO_POLITICO, {.Titulo = "Exposto Politicamente", .Tamanho = 1, .TamanhoColunaGrid = 20});
    CAMPO(TDateTime, DATACADASTRO, {.Titulo = "Data Cadastro", .TamanhoColunaGrid = 15, .CampoTimeStamp = true, .AlinhamentoGrid = "C", .TipoCampo = ftDate});
    // Loaded and saved as details linked by CODCLIENTE. The key in each of them must equal the
    // party's, which DefineGeneratorFinal ensures.
    DETALHES(TRepresentanteCTR, Representantes, "CODCLIENTE");

public:
    static inline const QString PESSOA_FISICA = QStringLiteral("F");
    static inline const QString PESSOA_JURIDICA = QStringLiteral("J");

    // Changes the object as well as checking it: columns are trimmed, aligned and cleared. A false
    // result leaves those changes in place and the NULL lists not rebuilt.
    bool PodeGravar(const QString& p_Operacao) override;
    // Also gives the new key to every representative.
    void DefineGeneratorFinal() override;
    // No security-level rule applies to this register.
    bool ValidaRegrasNivelSeguranca(const QString&) override { return true; }
    // Nothing is kept from the previous values.
    void SetOldValue(TModel&) override {}
    void CarregaSelectConsulta(QString& p_Select, QString& p_From, QString& p_WhereFixo, QString& p_WhereFiltro,
                               QString& p_Order, QString& p_FiltroAtivo, QString& p_FiltroInativo) override;

    // Not null even if the row does not exist, so compare CODCLIENTE with the code asked for
    // before relying on the contents.
    static std::unique_ptr<TClienteCTR> CarregaObjeto(const QString& p_Codigo, const QString& p_Status = QString(),
                                                      const QString& p_ListaDeCampos = QString());
    // Provisional key (the generator is not advanced); a single man, partial
    // community, of the office's default nationality.
    static std::unique_ptr<TClienteCTR> NovoRegistro();

    // True to go on: no other row holds the number, or the clerk answered
    // Yes to including another.
    static bool ValidarCPFDuplicado(const TClienteCTR& p_Objeto, const QString& p_CPF);
    // The same question for a company's number, with the object's own row left out of the
    // comparison.
    static bool ValidarCNPJDuplicado(const TClienteCTR& p_Objeto, const QString& p_CNPJ);
    // One line per representative of the party: name|code|role|role name|S or N (attorney-in-fact).
    static QStringList Representantes_Cliente(int p_CodCliente);
    // Not null; the names are empty when the client or a looked-up row is missing.
    static std::unique_ptr<TDadosAdicionaisCliente> CarregaDadosAdicionais(int p_CodCliente);

    // The qualification paragraphs (empty for a row of the other kind or
    // none); the names written are added to p_ListaDeNomes when given.
    QString DadosDaPessoaFisica(int p_CodCliente, TTipoRegistro p_TipoRegistro, int p_CodRegistro,
                                bool p_Representante, QStringList* p_ListaDeNomes = nullptr) const;
    // Each part of the registration clause depends on the one before it, so the text ends at the
    // first missing piece.
    QString DadosDaPessoaJuridica(int p_CodCliente, TTipoRegistro p_TipoRegistro, int p_CodRegistro,
                                  bool p_Representante, QStringList* p_ListaDeNomes = nullptr) const;
    // The clause naming who represents the party in the document; the
    // party's gender ending, or "j" for a company.
    QString DadosDoRepresentante_Cliente(int p_CodCliente, const QString& p_GeneroCliente,
                                         TTipoRegistro p_TipoRegistro, int p_CodRegistro) const;

private:
    // The two normalising methods exclude each other; each assumes the common columns have already
    // been trimmed.
    void NormalizaPessoaFisica();
    void NormalizaPessoaJuridica();
    // For natural persons only, after normalising; false stops the save.
    bool ValidaDocumentos();
    // The last step of a save, once no column will change any more.
    void PreencheListas();
};
