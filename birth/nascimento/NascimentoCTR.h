/*
 * Maps one birth entry to its table column by column and gathers around that row the checks,
 * numbering, printing and export routines that work on it. An entry starts in NovoRegistro or
 * CarregaObjeto, the Dados_ routines then copy the form's sections into its columns, and the
 * socio-affective parents are attached by reference. ValidaDadosNascimento has to come before
 * DefineListasNulos, because the column lists of the save are built from the validated values.
 * Static routines that take a key or plain values can be called without an entry in hand, while
 * the instance methods work on the columns of the object itself.
 */
#pragma once
// A birth entry of book A: one row of NASCIMENTO, filled by the birth form
// section by section, saved in the one script of the save with its
// socio-affective parents as detail rows, and loaded back for display,
// printing and the certificate XML. Its companion classes (DadosNascimento.h)
// give the texts documents need besides the row.
#include "entries/comum/RegistroCivilCTR.h"
#include "entries/comum/RegrasRegistroCivil.h"
#include "birth/nascimento/Nasc_SocioAfetivoCTR.h"

#include <QString>

#include <memory>
#include <vector>

// The kinds of document printed for a birth entry.
enum TTipoDocumentoNascimento {
    // As the first enumerator this is 0 and the others follow in steps of one, so a kind inserted
    // in the middle shifts the numbers after it. The enum is unscoped: these names are visible
    // wherever the header is included and convert to int without a cast.
    tdTermo,
    tdCertidao,
    tdCertidao2Via,
    tdCertidaoInteiroTeor,
    tdCertidaoReduzida,
    tdDeclaracaoNascimento
};
// The template variants of a kind, chosen by the form from the entry.
enum TSubTipoDocumentoNascimento { stdNormal, stdDomicilio, stdMandado, stdAdocao, stdIndigena };

// Declarations are enough here because the routines below only mention these types in their
// signatures. Code that calls CarregaAverbacoesNascimento or DocumentosCadastro needs the full
// definitions, since it has to destroy or hold the returned objects.
class TDadosAdicionais;
class TDadosSocioafetivo;
struct TDadosAverbacao;
struct TDocumentosCadastro;

// Each CAMPO gives the C++ type, the column and a list of named attributes, where an attribute
// left out keeps its default. C++ wants named initialisers in the order in which the members are
// declared, so a new column must list them in the same order as its neighbours (title, size, null
// rule, mask, grid settings, type) or it does not compile.
class TNascimentoCTR : public TRegistroCivilCTR {
    MAPEAMENTO(TNascimentoCTR, "NASCIMENTO");
    // The key of the row and also the column that ties the socio-affective parents to it, as the
    // DETALHES line names it. Routines that take p_CodNascimento expect this value, not the book,
    // leaf or order number.
    CAMPO(int, CODNASCIMENTO, {.Titulo = "Cód. Nascimento", .Chave = true, .PodeSerNulo = false, .TamanhoColunaGrid = 15, .TipoCampo = ftInteger});
    GENERATOR(CODNASCIMENTO, "CODNASCIMENTO_GEN");
    // Book, leaf, side and order number together place the entry in the register, and none of the
    // four may be null. They are meaningful only within one CODLOCALIDADE, which is why the
    // numbering routines below ask for the locality as well.
    CAMPO(int, LIVRONASCIMENTO, {.Titulo = "Livro", .PodeSerNulo = false, .TamanhoColunaGrid = 8, .AlinhamentoGrid = "D", .TipoCampo = ftInteger});
    CAMPO(int, FOLHANASCIMENTO, {.Titulo = "Folha", .PodeSerNulo = false, .TamanhoColunaGrid = 8, .AlinhamentoGrid = "D", .TipoCampo = ftInteger});
    // One character for the side of the leaf. It is part of the position, so a duplicate check
    // that compared only book, leaf and number would ignore it; RegistroDuplicado takes it as a
    // separate argument.
    CAMPO(QString, FRENTEVERSO, {.Titulo = "FV", .Tamanho = 1, .PodeSerNulo = false, .PermiteConsulta = false, .TamanhoColunaGrid = 3});
    // No column of the entry's own numbering is called TERMO: the routines below pass this number
    // as p_Termo. RANI_TERMO, further down, belongs to the indigenous record and must not be mixed
    // up with it.
    CAMPO(int, ORDEMNASCIMENTO, {.Titulo = "Ordem", .PodeSerNulo = false, .Mascara = "#,##0", .TamanhoColunaGrid = 10, .AlinhamentoGrid = "D", .TipoCampo = ftInteger});
    // The mask has digit groups of 6, 2, 2, 4, 1, 5, 3, 7 and 2, which add up to the column's 32
    // characters. The 0 after the first semicolon means that the separating spaces are shown but
    // not kept, so the stored text is the bare digits; with its 8 spaces it would need 40.
    CAMPO(QString, MATRICULA, {.Titulo = "Matrícula", .Tamanho = 32, .Mascara = "999999\\ 99\\ 99\\ 9999\\ 9\\ 99999\\ 999\\ 9999999\\ 99;0; ", .TamanhoColunaGrid = 38});
    // The date of the act, which DataNascimentoValida and DataRegistroValida compare with the date
    // of birth. It is kept apart from DATADIGITADO, so an entry typed on a later day can still
    // carry its own registration date.
    CAMPO(TDateTime, DATAREGISTRO, {.Titulo = "Data Registro", .PodeSerNulo = false, .TamanhoColunaGrid = 12, .CampoTimeStamp = true, .TipoCampo = ftDate});
    // The date of typing, not of the act. LiberaImpressaoSupervisor is given this date together
    // with the current one, so filling it from DATAREGISTRO would change what that check sees.
    CAMPO(TDateTime, DATADIGITADO, {.Titulo = "Data Digitado", .PodeSerNulo = false, .TamanhoColunaGrid = 12, .CampoTimeStamp = true, .TipoCampo = ftDate});
    // The locality qualifies the numbering and also takes part in choosing the document template,
    // so a wrong value affects both the duplicate check and the printed layout.
    CAMPO(int, CODLOCALIDADE, {.Titulo = "Localidade de Registro", .PodeSerNulo = false, .TamanhoColunaGrid = 20, .TipoCampo = ftInteger});
    // MostraNoGride and PermiteConsulta are both false here and on many columns below: the value
    // is stored with the entry but is neither a grid column nor a search field. Such columns carry
    // their own name as title.
    CAMPO(int, CODESCREVENTE, {.Titulo = "CODESCREVENTE", .PodeSerNulo = false, .MostraNoGride = false, .PermiteConsulta = false, .TipoCampo = ftInteger});
    // The section routines have no parameter for this flag or for DIGITACAO_ACERVO, so copying all
    // the form's sections leaves both as they were. Code that needs them has to set them on the
    // object itself.
    CAMPO(bool, NUMERACAOMANUAL, {.Titulo = "NUMERACAOMANUAL", .MostraNoGride = false, .PermiteConsulta = false, .TipoCampo = ftBoolean});
    CAMPO(bool, DIGITACAO_ACERVO, {.Titulo = "DIGITACAO_ACERVO", .MostraNoGride = false, .PermiteConsulta = false, .TipoCampo = ftBoolean});
    CAMPO(QString, TIPOINCLUSAO, {.Titulo = "Tipo Inclusão", .Tamanho = 1, .TamanhoColunaGrid = 15});
    // A one-letter code that may not be null. PodeImprimirDocumento receives it together with
    // SITUACAOREGISTRO, so a new letter in either column has to be considered there too.
    CAMPO(QString, TIPOREGISTRO, {.Titulo = "Tipo Registro", .Tamanho = 1, .PodeSerNulo = false, .TamanhoColunaGrid = 15});
    CAMPO(QString, SITUACAOREGISTRO, {.Titulo = "Situação", .Tamanho = 1, .PodeSerNulo = false, .TamanhoColunaGrid = 11});
    // Limited to 200 characters and allowed to be null, unlike SITUACAOREGISTRO, because an entry
    // that is not cancelled has no reason to give.
    CAMPO(QString, MOTIVOCANCELADO, {.Titulo = "Motivo Cancelado", .Tamanho = 200, .TamanhoColunaGrid = 50});
    CAMPO(int, ID_MOVIMENTO, {.Titulo = "Cód. Movimento (selo)", .TamanhoColunaGrid = 25, .TipoCampo = ftInteger});
    // A memo column: it declares no Tamanho, so the mapping sets no length for it, unlike the
    // sized text columns. OBSCERTIDAO is a separate text, and Dados_DoRegistro_Para_Classe takes
    // only one observation argument.
    CAMPO(QString, OBSERVACAO, {.Titulo = "OBSERVACAO", .MostraNoGride = false, .PermiteConsulta = false, .TipoCampo = ftMemo});
    CAMPO(QString, OBSCERTIDAO, {.Titulo = "OBSCERTIDAO", .MostraNoGride = false, .PermiteConsulta = false, .TipoCampo = ftMemo});
    CAMPO(QString, CERT_IMP, {.Titulo = "CERT_IMP", .Tamanho = 1, .MostraNoGride = false, .PermiteConsulta = false});
    CAMPO(QString, AUTORIZADO, {.Titulo = "AUTORIZADO", .Tamanho = 1, .PodeSerNulo = false, .MostraNoGride = false, .PermiteConsulta = false});
    CAMPO(QString, AGUARDARASSINATURAPAI, {.Titulo = "AGUARDARASSINATURAPAI", .Tamanho = 1, .MostraNoGride = false, .PermiteConsulta = false});
    CAMPO(QString, TIPO_IMPORTACAO, {.Titulo = "TIPO_IMPORTACAO", .Tamanho = 1, .MostraNoGride = false, .PermiteConsulta = false});
    CAMPO(QString, REG_MATERNIDADE, {.Titulo = "REG_MATERNIDADE", .Tamanho = 1, .MostraNoGride = false, .PermiteConsulta = false});
    // Sixty characters, the same size as the names of the parents and grandparents, and never
    // null. NomeMaeRepetido pairs it with NOMEMAE when it looks for entries that hold both names.
    CAMPO(QString, NOME, {.Titulo = "Nome", .Tamanho = 60, .PodeSerNulo = false, .TamanhoColunaGrid = 60});
    // Marked CampoFonetico, so it holds a form of the name made for searching by sound. The
    // section routines take no argument for it; it has to follow NOME and is not something the
    // clerk types.
    CAMPO(QString, NOME_FONETICO, {.Titulo = "Nome Fonético", .Tamanho = 60, .TamanhoColunaGrid = 60, .CampoFonetico = true});
    CAMPO(QString, SEXO, {.Titulo = "Sexo", .Tamanho = 1, .PodeSerNulo = false, .TamanhoColunaGrid = 5});
    // Only the date is declared here (ftDate) and it is required. The time has its own column,
    // which may be null, so the two must be read together when the full moment of birth is needed.
    CAMPO(TDateTime, DATANASC, {.Titulo = "Data Nascimento", .PodeSerNulo = false, .TamanhoColunaGrid = 15, .CampoTimeStamp = true, .TipoCampo = ftDate});
    // The mask shows the colon but does not keep it, so an edit of 08:30 yields the text 0830. The
    // column itself is a time, and Dados_DoRegistrado_Para_Classe takes the time as text.
    CAMPO(TDateTime, HORANASC, {.Titulo = "Hora Nascimento", .Mascara = "99\\:99;0; ", .TamanhoColunaGrid = 15, .CampoTimeStamp = true, .TipoCampo = ftTime});
    // A TDateTime of zero is also midnight, so the value of HORANASC alone cannot tell a birth at
    // 00:00 from a time that was never given. This property and the next carry that difference
    // beside the column; neither is declared as a column of its own.
    PROPRIEDADE(bool, HORANASC_IS_NULL);
    PROPRIEDADE(bool, HORANASC_SET_NULL);
    // The city where the birth took place, kept apart from CODNATURALIDADE because the two can
    // differ. Both are required, and Dados_DoRegistrado_Para_Classe takes them as neighbouring int
    // arguments, where a swap would still compile.
    CAMPO(int, CODCIDADE_3, {.Titulo = "Cidade de Nascimento", .PodeSerNulo = false, .MostraNoGride = false, .PermiteConsulta = false, .TipoCampo = ftInteger});
    CAMPO(int, CODNATURALIDADE, {.Titulo = "Naturalidade do Nascido", .PodeSerNulo = false, .MostraNoGride = false, .PermiteConsulta = false, .TipoCampo = ftInteger});
    CAMPO(QString, LOCALNASCIMENTO, {.Titulo = "LOCALNASCIMENTO", .Tamanho = 1, .MostraNoGride = false, .PermiteConsulta = false});
    // Required even when the birth did not happen in a maternity unit, so the form must pass some
    // value in every case. LOCALNASCIMENTO, the one-letter code for the place, may be null.
    CAMPO(int, CODMATERNIDADE, {.Titulo = "Maternidade", .PodeSerNulo = false, .MostraNoGride = false, .PermiteConsulta = false, .TipoCampo = ftInteger});
    // Twenty characters leave room for a number with separators, but CarregaObjeto gives it back
    // in digits alone. Compare it with other numbers in that same form, or equal numbers will look
    // different.
    CAMPO(QString, REG_NASC_VIVO, {.Titulo = "D.N.V.", .Tamanho = 20, .TamanhoColunaGrid = 15});
    CAMPO(QString, GEMEO, {.Titulo = "Gêmeo", .Tamanho = 1, .TamanhoColunaGrid = 8});
    CAMPO(int, TIPOGRAVIDEZ, {.Titulo = "TIPOGRAVIDEZ", .PodeSerNulo = false, .MostraNoGride = false, .PermiteConsulta = false, .TipoCampo = ftInteger});
    // Three, three, three and two digits fill the 11 characters of the column. The two dots and
    // the hyphen are display only, which is why the grid width is 14.
    CAMPO(QString, CPF_REGISTRADO, {.Titulo = "CPF", .Tamanho = 11, .Mascara = "999\\.999\\.999\\-99;0; ", .TamanhoColunaGrid = 14});
    // Unlike NOMEMAE this may be null, so an entry without a named father is valid. Code that
    // builds texts from the parents must be ready for an empty value here.
    CAMPO(QString, NOMEPAI, {.Titulo = "Pai", .Tamanho = 60, .TamanhoColunaGrid = 60});
    CAMPO(QString, PROFISSAOPAI, {.Titulo = "Profissão Pai", .Tamanho = 40, .PermiteConsulta = false, .TamanhoColunaGrid = 40});
    // Required although NOMEPAI is not: a civil-status code has to be stored even when no father
    // is named. RetornaNomeEstadoCivil turns the code into text.
    CAMPO(QString, ESTADOCIVILPAI, {.Titulo = "Est. Civil Pai", .Tamanho = 1, .PodeSerNulo = false, .MostraNoGride = false, .PermiteConsulta = false});
    CAMPO(TDateTime, DATANASC_PAI, {.Titulo = "Data Nasc. Pai", .PermiteConsulta = false, .TamanhoColunaGrid = 15, .CampoTimeStamp = true, .TipoCampo = ftDate});
    // The age is a stored number, not worked out on reading: Dados_DoPai_Para_Classe takes the
    // date of birth and the age as separate arguments. Changing one of them leaves the other as it
    // was.
    CAMPO(int, IDADEPAI, {.Titulo = "Idade Pai", .TamanhoColunaGrid = 10, .TipoCampo = ftInteger});
    CAMPO(QString, DOC_PAI, {.Titulo = "Dcto Pai", .Tamanho = 150, .PermiteConsulta = false, .TamanhoColunaGrid = 150});
    // The identity card is split over four columns: number, a two-character issuer code, an issuer
    // abbreviation of up to 25 characters, and the state. DOC_PAI remains as free text of up to
    // 150 characters, so a document may be found in either place.
    CAMPO(QString, PAI_RG_NUMERO, {.Titulo = "PAI_RG_NUMERO", .Tamanho = 25, .TamanhoColunaGrid = 25});
    CAMPO(QString, PAI_RG_ORGAO, {.Titulo = "PAI_RG_ORGAO", .Tamanho = 2, .TamanhoColunaGrid = 2});
    CAMPO(QString, PAI_RG_SIGLA, {.Titulo = "PAI_RG_SIGLA", .Tamanho = 25, .TamanhoColunaGrid = 25});
    CAMPO(QString, PAI_RG_UF, {.Titulo = "PAI_RG_UF", .Tamanho = 2, .TamanhoColunaGrid = 2});
    CAMPO(QString, PAI_CPF, {.Titulo = "PAI_CPF", .Tamanho = 11, .TamanhoColunaGrid = 11});
    CAMPO(QString, ENDERECO_PAI, {.Titulo = "Enderecço (Pai)", .Tamanho = 40, .PermiteConsulta = false, .TamanhoColunaGrid = 40});
    CAMPO(QString, NUMEROPREDIO_PAI, {.Titulo = "Nº Prédio (Pai)", .Tamanho = 6, .PermiteConsulta = false, .TamanhoColunaGrid = 15});
    CAMPO(QString, BAIRRO_PAI, {.Titulo = "Bairro (Pai)", .Tamanho = 30, .PermiteConsulta = false, .TamanhoColunaGrid = 30});
    CAMPO(QString, CEP_PAI, {.Titulo = "CEP (Pai)", .Tamanho = 8, .MostraNoGride = false, .PermiteConsulta = false});
    CAMPO(QString, DDD_FONEPAI, {.Titulo = "DDD", .Tamanho = 2, .PermiteConsulta = false, .TamanhoColunaGrid = 3});
    CAMPO(QString, TELEFONEPAI, {.Titulo = "Fone (Pai)", .Tamanho = 9, .PermiteConsulta = false, .TamanhoColunaGrid = 12});
    // The names CODCIDADE_4 and CODCIDADE_2 do not say whose city they hold. They stand in the
    // father's block, while CODCIDADE and CODCIDADE_1 stand in the mother's, so the number at the
    // end must not be read as an order of importance.
    CAMPO(int, CODCIDADE_4, {.Titulo = "CODCIDADE_4", .MostraNoGride = false, .PermiteConsulta = false, .TipoCampo = ftInteger});
    CAMPO(int, CODCIDADE_2, {.Titulo = "CODCIDADE_2", .MostraNoGride = false, .PermiteConsulta = false, .TipoCampo = ftInteger});
    CAMPO(QString, NOMEMAE, {.Titulo = "Mãe", .Tamanho = 60, .PodeSerNulo = false, .TamanhoColunaGrid = 60});
    CAMPO(QString, PROFISSAOMAE, {.Titulo = "Profissão Mãe", .Tamanho = 40, .PermiteConsulta = false, .TamanhoColunaGrid = 40});
    CAMPO(QString, ESTADOCIVILMAE, {.Titulo = "Est. Civil Mãe", .Tamanho = 1, .PodeSerNulo = false, .MostraNoGride = false, .PermiteConsulta = false});
    CAMPO(TDateTime, DATANASC_MAE, {.Titulo = "Data Nasc. Mãe", .PermiteConsulta = false, .TamanhoColunaGrid = 15, .CampoTimeStamp = true, .TipoCampo = ftDate});
    CAMPO(int, IDADEMAE, {.Titulo = "Idade Mãe", .TamanhoColunaGrid = 10, .TipoCampo = ftInteger});
    CAMPO(QString, DOC_MAE, {.Titulo = "Dcto Mãe", .Tamanho = 150, .PermiteConsulta = false, .TamanhoColunaGrid = 150});
    CAMPO(QString, MAE_RG_NUMERO, {.Titulo = "MAE_RG_NUMERO", .Tamanho = 25, .TamanhoColunaGrid = 25});
    CAMPO(QString, MAE_RG_ORGAO, {.Titulo = "MAE_RG_ORGAO", .Tamanho = 2, .TamanhoColunaGrid = 2});
    CAMPO(QString, MAE_RG_SIGLA, {.Titulo = "MAE_RG_SIGLA", .Tamanho = 25, .TamanhoColunaGrid = 25});
    CAMPO(QString, MAE_RG_UF, {.Titulo = "MAE_RG_UF", .Tamanho = 2, .TamanhoColunaGrid = 2});
    CAMPO(QString, MAE_CPF, {.Titulo = "MAE_CPF", .Tamanho = 11, .TamanhoColunaGrid = 11});
    // The address columns without a suffix (ENDERECO, NUMEROPREDIO, BAIRRO, CEP) belong to the
    // mother, as their titles say; the father's have _PAI. They are not the address of the
    // registered child.
    CAMPO(QString, ENDERECO, {.Titulo = "Endereço (Mãe)", .Tamanho = 40, .PermiteConsulta = false, .TamanhoColunaGrid = 40});
    CAMPO(QString, NUMEROPREDIO, {.Titulo = "Nº Prédio (Mãe)", .Tamanho = 6, .PermiteConsulta = false, .TamanhoColunaGrid = 15});
    CAMPO(QString, BAIRRO, {.Titulo = "Bairro (Mãe)", .Tamanho = 30, .TamanhoColunaGrid = 30});
    CAMPO(QString, CEP, {.Titulo = "CEP (Mãe)", .Tamanho = 8, .MostraNoGride = false, .PermiteConsulta = false});
    CAMPO(QString, DDD_FONEMAE, {.Titulo = "DDD", .Tamanho = 2, .PermiteConsulta = false, .TamanhoColunaGrid = 3});
    CAMPO(QString, TELEFONEMAE, {.Titulo = "Fone (Mãe)", .Tamanho = 9, .PermiteConsulta = false, .TamanhoColunaGrid = 12});
    CAMPO(int, CODCIDADE, {.Titulo = "CODCIDADE", .MostraNoGride = false, .PermiteConsulta = false, .TipoCampo = ftInteger});
    CAMPO(int, CODCIDADE_1, {.Titulo = "CODCIDADE_1", .MostraNoGride = false, .PermiteConsulta = false, .TipoCampo = ftInteger});
    CAMPO(QString, AVOPATERNO, {.Titulo = "Avô Paterno", .Tamanho = 60, .TamanhoColunaGrid = 60});
    CAMPO(QString, AVOPATERNA, {.Titulo = "Avó Paterna", .Tamanho = 60, .TamanhoColunaGrid = 60});
    CAMPO(QString, AVOMATERNO, {.Titulo = "Avô Materno", .Tamanho = 60, .TamanhoColunaGrid = 60});
    CAMPO(QString, AVOMATERNA, {.Titulo = "Avó Materna", .Tamanho = 60, .TamanhoColunaGrid = 60});
    // At 150 characters this is larger than a name column, so it can hold more than the name of
    // the person who made the declaration. It is passed with the register's own data, not with the
    // witnesses.
    CAMPO(QString, DECLARANTE, {.Titulo = "Declarante", .Tamanho = 150, .TamanhoColunaGrid = 150});
    CAMPO(QString, TESTEMUNHA1, {.Titulo = "Testemunha 1", .Tamanho = 60, .MostraNoGride = false, .PermiteConsulta = false});
    CAMPO(QString, RGTESTEMUNHA1, {.Titulo = "RGTESTEMUNHA1", .Tamanho = 25, .MostraNoGride = false, .PermiteConsulta = false});
    CAMPO(QString, PROFISSAOTEST1, {.Titulo = "PROFISSAOTEST1", .Tamanho = 30, .MostraNoGride = false, .PermiteConsulta = false});
    CAMPO(QString, ENDERECOTEST1, {.Titulo = "ENDERECOTEST1", .Tamanho = 120, .MostraNoGride = false, .PermiteConsulta = false});
    CAMPO(QString, DADOSTEST1, {.Titulo = "Dados Test 1", .Tamanho = 120, .MostraNoGride = false, .PermiteConsulta = false});
    CAMPO(QString, TESTEMUNHA2, {.Titulo = "Testemunha 2", .Tamanho = 50, .TamanhoColunaGrid = 50});
    CAMPO(QString, RGTESTEMUNHA2, {.Titulo = "RGTESTEMUNHA2", .Tamanho = 25, .MostraNoGride = false, .PermiteConsulta = false});
    CAMPO(QString, PROFISSAOTEST2, {.Titulo = "PROFISSAOTEST2", .Tamanho = 30, .MostraNoGride = false, .PermiteConsulta = false});
    CAMPO(QString, ENDERECOTEST2, {.Titulo = "ENDERECOTEST2", .Tamanho = 120, .MostraNoGride = false, .PermiteConsulta = false});
    CAMPO(QString, DADOSTEST2, {.Titulo = "Dados Test 2", .Tamanho = 120, .MostraNoGride = false, .PermiteConsulta = false});
    // A memo, since the text of a signature made on someone's behalf has no fixed length.
    // Dados_DoARogo_Para_Classe fills it alone.
    CAMPO(QString, ASSINAAROGO, {.Titulo = "ASSINAAROGO", .MostraNoGride = false, .PermiteConsulta = false, .TipoCampo = ftMemo});
    // This column and the next five belong to an entry made by court order and have one section
    // routine of their own. All may be null, as an ordinary entry has no judge, case number or
    // order date.
    CAMPO(QString, NOMEJUIZ, {.Titulo = "Juiz", .Tamanho = 60, .TamanhoColunaGrid = 60});
    CAMPO(QString, NUM_AUTOS, {.Titulo = "Número Autos", .Tamanho = 35, .TamanhoColunaGrid = 35});
    CAMPO(TDateTime, DATAMANDADO, {.Titulo = "Data Mandado", .TamanhoColunaGrid = 15, .CampoTimeStamp = true, .TipoCampo = ftDate});
    CAMPO(QString, VARALOCALIDADE, {.Titulo = "VARALOCALIDADE", .Tamanho = 80, .MostraNoGride = false, .PermiteConsulta = false});
    CAMPO(QString, ANOTACAOMANDADO, {.Titulo = "ANOTACAOMANDADO", .MostraNoGride = false, .PermiteConsulta = false, .TipoCampo = ftMemo});
    CAMPO(QString, ADOCAO, {.Titulo = "Adoção", .Tamanho = 1, .TamanhoColunaGrid = 10});
    CAMPO(QString, INDIGENA, {.Titulo = "Indígena", .Tamanho = 1, .TamanhoColunaGrid = 15});
    // Three separate keys, for the child, the father and the mother, so the parents may belong to
    // different peoples. They are neighbouring int arguments in Dados_DoIndigena_Para_Classe and
    // are easy to swap.
    CAMPO(int, COD_ETNIA, {.Titulo = "COD_ETNIA", .MostraNoGride = false, .PermiteConsulta = false, .TipoCampo = ftInteger});
    CAMPO(int, COD_ETNIA_PAI, {.Titulo = "COD_ETNIA_PAI", .MostraNoGride = false, .PermiteConsulta = false, .TipoCampo = ftInteger});
    CAMPO(int, COD_ETNIA_MAE, {.Titulo = "COD_ETNIA_MAE", .MostraNoGride = false, .PermiteConsulta = false, .TipoCampo = ftInteger});
    CAMPO(TDateTime, DATA_RANI, {.Titulo = "DATA_RANI", .MostraNoGride = false, .PermiteConsulta = false, .CampoTimeStamp = true, .TipoCampo = ftDate});
    CAMPO(int, COD_PIN, {.Titulo = "COD_PIN", .MostraNoGride = false, .PermiteConsulta = false, .TipoCampo = ftInteger});
    // Book and leaf of this record are texts of up to 5 characters, while RANI_TERMO is an int.
    // Unlike LIVRONASCIMENTO and FOLHANASCIMENTO they can hold letters, so they must not be
    // converted to numbers.
    CAMPO(QString, RANI_LIVRO, {.Titulo = "RANI_LIVRO", .Tamanho = 5, .MostraNoGride = false, .PermiteConsulta = false});
    CAMPO(QString, RANI_FOLHA, {.Titulo = "RANI_FOLHA", .Tamanho = 5, .MostraNoGride = false, .PermiteConsulta = false});
    CAMPO(int, RANI_TERMO, {.Titulo = "RANI_TERMO", .MostraNoGride = false, .PermiteConsulta = false, .TipoCampo = ftInteger});
    // From here to CNH_VALIDADE come the child's later documents, filled by
    // Dados_AnotacoesCad_Pada_Classe. None is marked as required, because most people registered
    // at birth have none of them yet.
    CAMPO(QString, RG_NUMERO, {.Titulo = "RG Nº", .Tamanho = 14, .TamanhoColunaGrid = 14});
    CAMPO(QString, RG_ORGAOEMISSOR, {.Titulo = "RG Emissor", .Tamanho = 2, .TamanhoColunaGrid = 2});
    CAMPO(QString, RG_SIGLAORGAO, {.Titulo = "RG_SIGLAORGAO", .Tamanho = 25, .MostraNoGride = false, .PermiteConsulta = false});
    CAMPO(QString, RG_UF, {.Titulo = "RG UF", .Tamanho = 2, .PermiteConsulta = false, .TamanhoColunaGrid = 5});
    CAMPO(TDateTime, RG_EXPEDICAO, {.Titulo = "RG_EXPEDICAO", .MostraNoGride = false, .PermiteConsulta = false, .CampoTimeStamp = true, .TipoCampo = ftDate});
    CAMPO(QString, PIS_PASEP, {.Titulo = "PIS/NIS", .Tamanho = 11, .TamanhoColunaGrid = 11});
    CAMPO(TDateTime, PIS_NIT_EXPEDICAO, {.Titulo = "PIS_NIT_EXPEDICAO", .MostraNoGride = false, .PermiteConsulta = false, .CampoTimeStamp = true, .TipoCampo = ftDate});
    CAMPO(QString, PASSAPORTE, {.Titulo = "Passaporte", .Tamanho = 12, .TamanhoColunaGrid = 12});
    CAMPO(TDateTime, PASSAPORTE_EXPEDICAO, {.Titulo = "PASSAPORTE_EXPEDICAO", .MostraNoGride = false, .PermiteConsulta = false, .CampoTimeStamp = true, .TipoCampo = ftDate});
    CAMPO(TDateTime, PASSAPORTE_VALIDADE, {.Titulo = "PASSAPORTE_VALIDADE", .MostraNoGride = false, .PermiteConsulta = false, .CampoTimeStamp = true, .TipoCampo = ftDate});
    CAMPO(QString, CARTAO_SUS, {.Titulo = "Cartão SUS", .Tamanho = 15, .TamanhoColunaGrid = 15});
    CAMPO(QString, TITULOELEITORAL, {.Titulo = "Título Eleitor", .Tamanho = 12, .TamanhoColunaGrid = 12});
    // Three characters for the zone and four for the section, stored as text so that leading zeros
    // survive: zone 007 would become 7 as a number.
    CAMPO(QString, TITULOELEIT_ZONA, {.Titulo = "TITULOELEIT_ZONA", .Tamanho = 3, .MostraNoGride = false, .PermiteConsulta = false});
    CAMPO(QString, TITULOELEIT_SECAO, {.Titulo = "TITULOELEIT_SECAO", .Tamanho = 4, .MostraNoGride = false, .PermiteConsulta = false});
    CAMPO(int, CODCIDADE_TITULO, {.Titulo = "CODCIDADE_TITULO", .MostraNoGride = false, .PermiteConsulta = false, .TipoCampo = ftInteger});
    CAMPO(QString, GRUPO_SANG, {.Titulo = "GRUPO_SANG", .Tamanho = 3, .MostraNoGride = false, .PermiteConsulta = false});
    CAMPO(QString, EMAIL, {.Titulo = "EMAIL", .Tamanho = 50, .MostraNoGride = false, .PermiteConsulta = false});
    CAMPO(QString, CNH, {.Titulo = "CNH", .Tamanho = 11, .MostraNoGride = false, .PermiteConsulta = false});
    CAMPO(TDateTime, CNH_EXPEDICAO, {.Titulo = "CNH_EXPEDICAO", .MostraNoGride = false, .PermiteConsulta = false, .CampoTimeStamp = true, .TipoCampo = ftDate});
    CAMPO(TDateTime, CNH_VALIDADE, {.Titulo = "CNH_VALIDADE", .MostraNoGride = false, .PermiteConsulta = false, .CampoTimeStamp = true, .TipoCampo = ftDate});
    // Both transmission columns lie outside the section routines, so saving the form's sections
    // does not by itself change them. ENVIADO_SIRC keeps a date, ALTERADO_SIRC a single-character
    // mark.
    CAMPO(TDateTime, ENVIADO_SIRC, {.Titulo = "Enviado SIRC", .TamanhoColunaGrid = 12, .CampoTimeStamp = true, .TipoCampo = ftDate});
    CAMPO(QString, ALTERADO_SIRC, {.Titulo = "Atualizado SIRC", .Tamanho = 1, .PermiteConsulta = false, .TamanhoColunaGrid = 15});

private:
    // The socio-affective parents, saved as detail rows: objects that the
    // birth form owns. The list only refers to them (it is reached through
    // the routines below, and the entry lets go of them unfreed), so
    // emptying it or freeing the entry frees none, and the entry's final key
    // reaches the form's own objects.
    DETALHES(TNasc_SocioAfetivoCTR, Pais_Socioafetivos, "CODNASCIMENTO");

public:
    TNascimentoCTR();
    ~TNascimentoCTR() override;

    // The reference is kept, not copied, so the object must stay alive while the entry can still
    // use its list. The same object added twice would stand twice among the rows to save.
    void AdicionaPaiSocioafetivo(TNasc_SocioAfetivoCTR& p_Pai);
    // Call it before filling the list again. TPaisSocioafetivos::ParaEntrada does so, because a
    // second attempt at saving the same entry would otherwise find the parents of the first still
    // there.
    void EsvaziaPaisSocioafetivos();
    // The vector is a copy, so adding to it or clearing it does not touch the entry. Its pointers
    // lead to the form's own objects, so a change made through them is seen by the form too, and
    // the caller must not delete them.
    std::vector<TNasc_SocioAfetivoCTR*> PaisSocioafetivos() const;

    // A new empty object when p_Codigo is not digits (no database call);
    // else the row of that key, its DNV in digits alone. The caller owns it.
    static std::unique_ptr<TNascimentoCTR> CarregaObjeto(const QString& p_Codigo, const QString& p_Status = QString(),
                                                         const QString& p_ListaDeCampos = QString());

    bool PodeGravar(const QString& p_Operacao) override;
    // The parents were given the entry's key when they joined the list, and that key may still be
    // provisional. A change of key at this point has to reach the detail rows too, or they would
    // refer to another entry.
    void DefineGeneratorFinal() override;
    bool ValidaRegrasNivelSeguranca(const QString& p_Operacao) override;
    // Every argument is an output: the query comes back in pieces, not as one statement. Fixed
    // condition, filter, order and the active and inactive filters stay apart, so the caller can
    // join only the ones it needs.
    void CarregaSelectConsulta(QString& p_Select, QString& p_From, QString& p_WhereFixo, QString& p_WhereFiltro,
                               QString& p_Order, QString& p_FiltroAtivo, QString& p_FiltroInativo) override;

    // The two column lists of a save (run after the entry's validation).
    void DefineListasNulos();

    // The birth entry as the shared routines of the entries read it.
    static const TEspecieRegistro& Especie();

    // A new entry with the defaults and the server's next numbering (0/0/0
    // and side "X", after the message, when the server gives none).
    static std::unique_ptr<TNascimentoCTR> NovoRegistro();
    // The four results come back by reference and belong together, so use them as one set. They
    // are read from the current state of the register and nothing in the signature reserves them,
    // hence the duplicate check that follows when an entry is saved.
    static void ProximaNumeracaoNascimento(int p_CodLocalidade, int p_NumMaximoFolhas, const QString& p_ControlaFV,
                                           int& p_Livro, int& p_Folha, int& p_Termo, QString& p_FV);
    // Four neighbouring int arguments: the order is book, leaf, number, locality, and a swap
    // compiles without warning. The side of the leaf is not among them, so this check cannot tell
    // front from back.
    static bool NumeracaoLivroFolhaTermoValida(int p_Livro, int p_Folha, int p_Termo, int p_CodLocalidade);
    // The normalisation and the checks of a save, in their order.
    bool ValidaDadosNascimento();
    // Date of birth first, then date of registration, the same order as in DataRegistroValida.
    // Both have the same type, so exchanged arguments would compile and turn the comparison round.
    static bool DataNascimentoValida(TDateTime p_DataNascimento, TDateTime p_DataRegistro);
    static bool DataRegistroValida(TDateTime p_DataNascimento, TDateTime p_DataRegistro);
    // True (do not save) when other entries hold both names and the clerk
    // does not want one more.
    static bool NomeMaeRepetido(int p_CodNascimento, const QString& p_Nome, const QString& p_NomeMae);
    // Takes no entry key, unlike NomeMaeRepetido and DNV_JaLancada, so it is asked about a
    // position and not about an entry. The caller also supplies the text of the question, since
    // the right wording depends on what it is doing.
    static bool RegistroDuplicado(int p_Livro, int p_Folha, int p_Termo, int p_CodLocalidade,
                                  const QString& p_FrenteVerso, const QString& p_MsgPergunta);
    // The entry's own key goes along so that an entry being changed is not taken for a second
    // holder of its own number.
    static bool DNV_JaLancada(const QString& p_DNV, int p_CodNascimento);
    // The entry is const, so the new situation is not written back into the object: reload it or
    // set the column if it is used afterwards. The optional script lets further statements travel
    // with the change.
    static bool DefineSituacaoRegistro(const TNascimentoCTR& p_oNascimento, const QString& p_ScriptJunto = QString());
    // Situation and type are both one-letter texts and stand side by side, so check their order in
    // a call. The last argument only serves the wording of the message.
    static bool PodeImprimirDocumento(const QString& p_SituacaoRegistro, const QString& p_TipoRegistro,
                                      const QString& p_TextoOperacao);
    // The current date is passed in, so the result depends on the clock the caller uses. Note the
    // order of the position here: book, leaf, side, number, all as texts, while RegistroDuplicado
    // has the side after the locality.
    static bool LiberaImpressaoSupervisor(TTipoDocumentoNascimento p_TipoDocumento, TDateTime p_DataDigitado,
                                          TDateTime p_DataAtual, const QString& p_Livro, const QString& p_Folha,
                                          const QString& p_FV, const QString& p_Termo, const QString& p_Nome);
    // False when the clerk declines a CPF that another entry holds.
    static bool ValidarCPFDuplicadoNascimento(const TNascimentoCTR& p_Objeto, const QString& p_CPF);

    // The entry's Word document of that kind, filled from its template and
    // handed to the document opener from a working file under TEMP (never
    // printed nor stored here); the working file, or empty when the template
    // is missing or the document could not be made (after its message).
    static QString ImprimeNascimento(int p_CodNascimento, TTipoDocumentoNascimento p_TipoDocumento,
                                     TSubTipoDocumentoNascimento p_SubTipoDocumento, int p_CodLocalidade,
                                     bool p_Gratuito, const QString& p_EscreventeAssina,
                                     const QString& p_CargoEscreventeAssina, const QString& p_EscreventeFirma,
                                     const QString& p_CargoEscreventeFirma, const QString& p_Selo);
    // Base folder + the template's name for the kind, variant, "_GRAT" infix
    // and locality.
    static QString RetornaModeloNascimento(TTipoDocumentoNascimento p_TipoDocumento,
                                           TSubTipoDocumentoNascimento p_SubTipoDocumento, const QString& p_Gratuito,
                                           const QString& p_PastaBase, int p_CodLocalidade);
    // Works only from the row, the additional data and the socio-affective data it is given, all
    // const, so these must have been loaded for the same entry. The first argument decides whether
    // the parents' residences are part of the text.
    static QString MontaFiliacao(bool p_ComResidencias, const TNascimentoCTR& p_Objeto,
                                 const TDadosAdicionais& p_Adicionais, const TDadosSocioafetivo& p_Socioafetivo);
    // The caller owns the annotations, and they are freed with the vector. A pointer taken from an
    // element must not outlive it.
    static std::vector<std::unique_ptr<TDadosAverbacao>> CarregaAverbacoesNascimento(int p_CodNascimento);
    // The entry's documents, voter card (its city and state) and blood group.
    static TDocumentosCadastro DocumentosCadastro(const TNascimentoCTR& p_Objeto, const TDadosAdicionais& p_Adicionais);
    // The certificate file for the CRC site under CRC/CERTIDAO/NASCIMENTO
    // beside the program, with its message; the path written, or empty after
    // the reason.
    static QString GeraXML_CRC(int p_CodNascimento);

    // Section routines: each copies its arguments into the entry's columns;
    // false after "Erro ocorrido:" when the copy fails.
    static bool Dados_DoRegistro_Para_Classe(
        TNascimentoCTR& p_Objeto, int p_Livro, int p_Folha, int p_Termo, const QString& p_FrenteVerso,
        const QString& p_Matricula, const QString& p_DNV, TDateTime p_DataRegistro, TDateTime p_DataDigitado,
        const QString& p_Declarante, const QString& p_Gemeo, const QString& p_CertImpressa, const QString& p_Autorizado,
        int p_TipoGravidez, const QString& p_LocalNascimento, const QString& p_SituacaoRegistro,
        const QString& p_MotivoCancelado, const QString& p_TipoInclusao, const QString& p_TipoRegistro,
        int p_CocMaternidade, int p_CodEscrevente, const QString& p_AguardeAssinutraPai,
        const QString& p_TipoImportacao, int p_CodLocalidade, const QString& p_Observacao, const QString& p_Operacao);
    // The time comes as text while the date is a TDateTime: a text can be left empty, whereas a
    // zero time would read as midnight.
    static bool Dados_DoRegistrado_Para_Classe(TNascimentoCTR& p_Objeto, const QString& p_Nome, const QString& p_Sexo,
                                               TDateTime p_DataNascimento, const QString& p_HoraNascimento,
                                               int p_CodCidadeNasc, int p_CodNaturalidade,
                                               const QString& p_CPF_Do_Registrado);
    // Age, city of residence and place of birth are three ints in a row, and the address and
    // identity parts are runs of texts, so the compiler catches no exchange. A new argument should
    // go into Dados_DaMae_Para_Classe at the same place, as the two lists run parallel.
    static bool Dados_DoPai_Para_Classe(TNascimentoCTR& p_Objeto, const QString& p_Nome, const QString& p_Profissao,
                                        const QString& p_EstadoCivil, const QString& p_OutroDoc,
                                        const QString& p_Endereco, const QString& p_NumPredio, const QString& p_Bairro,
                                        const QString& p_CEP, const QString& p_DDD, const QString& p_Telefone,
                                        const QString& p_AvoPaterno, const QString& p_AvoPaterna, TDateTime p_DataNasc,
                                        int p_Idade, int p_CidadeRes, int p_Naturalidade,
                                        const QString& p_PAI_RG_NUMERO, const QString& p_PAI_RG_ORGAO,
                                        const QString& p_PAI_RG_SIGLA, const QString& p_PAI_RG_UF,
                                        const QString& p_PAI_CPF);
    // The residence arguments end up in the address columns that have no suffix, not in those
    // ending in _PAI. The grandparents passed here are the maternal ones, grandfather first.
    static bool Dados_DaMae_Para_Classe(TNascimentoCTR& p_Objeto, const QString& p_Nome, const QString& p_Profissao,
                                        const QString& p_EstadoCivil, const QString& p_OutroDoc,
                                        const QString& p_Endereco, const QString& p_NumPredio, const QString& p_Bairro,
                                        const QString& p_CEP, const QString& p_DDD, const QString& p_Telefone,
                                        const QString& p_AvoMaterno, const QString& p_AvoMaterna, TDateTime p_DataNasc,
                                        int p_Idade, int p_CidadeRes, int p_Naturalidade,
                                        const QString& p_MAE_RG_NUMERO, const QString& p_MAE_RG_ORGAO,
                                        const QString& p_MAE_RG_SIGLA, const QString& p_MAE_RG_UF,
                                        const QString& p_MAE_CPF);
    // For each witness the order is name, identity card, profession, details, address. The columns
    // are declared with the address before the details, so a call written from the column list
    // would exchange two texts of the same size.
    static bool Dados_DaTestemunha_Para_Classe(TNascimentoCTR& p_Objeto, const QString& p_Testemunha1,
                                               const QString& p_RGTestemunha1, const QString& p_ProfTestemunha1,
                                               const QString& p_DadosTestemunha1, const QString& p_EnderTestemunha1,
                                               const QString& p_Testemunha2, const QString& p_RGTestemunha2,
                                               const QString& p_ProfTestemunha2, const QString& p_DadosTestemunha2,
                                               const QString& p_EnderTestemunha2);
    static bool Dados_DoARogo_Para_Classe(TNascimentoCTR& p_Objeto, const QString& p_DadosARogo);
    // The adoption mark is set here and not with the register's data, so a form that skips this
    // section leaves ADOCAO as it was.
    static bool Dados_DoMandado_Para_Classe(TNascimentoCTR& p_Objeto, const QString& p_NomeJuiz,
                                            const QString& p_Num_Autos, const QString& p_VaraLocal,
                                            TDateTime p_DataMandado, const QString& p_AnotacaoMandado,
                                            const QString& p_Adocao);
    // The three peoples run child, father, mother. Record book and leaf are texts and the number
    // is an int, matching the columns, so no conversion is needed on the way.
    static bool Dados_DoIndigena_Para_Classe(TNascimentoCTR& p_Objeto, const QString& p_Indigena, int p_CodEtnia,
                                             int p_CodEtnia_Pai, int p_CodEtnia_Mae, TDateTime p_DataRANI,
                                             int p_CodPIN, const QString& p_RANI_Livro, const QString& p_RANI_Folha,
                                             int p_RANI_Termo);
    // The dates stand next to the document they belong to, except that the licence ends the list
    // with issue date before expiry. The passport has the same order, issue and then validity.
    static bool Dados_AnotacoesCad_Pada_Classe(
        TNascimentoCTR& p_Objeto, const QString& p_RG_NUMERO, const QString& p_RG_ORGAOEMISSOR,
        const QString& p_RG_SIGLAORGAO, const QString& p_RG_UF, TDateTime p_RG_EXPEDICAO, const QString& p_PIS_PASEP,
        TDateTime p_PIS_NIT_EXPEDICAO, const QString& p_PASSAPORTE, TDateTime p_PASSAPORTE_EXPEDICAO,
        TDateTime p_PASSAPORTE_VALIDADE, const QString& p_CARTAO_SUS, const QString& p_TITULOELEITORAL,
        const QString& p_TITULOELEIT_ZONA, const QString& p_TITULOELEIT_SECAO, int p_CODCIDADE_TITULO,
        const QString& p_GRUPO_SANG, const QString& p_EMAIL, const QString& p_CNH, TDateTime p_DataCNH,
        TDateTime p_ValidadeCNH);

    // Names and keys of the entry's socio-affective father ("M" row) and
    // mother ("F" row); empty and 0 when there is none.
    static void RetornaPaisSocioAfetivos(int p_CodNascimento, QString& p_Pai, QString& p_Mae, int& p_CodPaiSocioAf,
                                         int& p_CodMaeSocioAf);
    // The civil-status text of a parent for documents ("F": feminine).
    static QString RetornaNomeEstadoCivil(const QString& p_NumeroEC, const QString& p_Sexo);
    // The city of an IBGE code (a prefix; empty matches every code), narrowed
    // by name and state when given; 0 when there is none. The texts may come
    // from a maternity unit's file: each goes through QuotedStr.
    static int RetornaCodigoCidade(const QString& p_CodIBGE, const QString& p_NomeCidade, const QString& p_UF);
    // The acts recorded for the entry; the seal number and act code of the
    // act the clerk confirms (the act code stays as passed otherwise).
    static void VerAtosPraticados_Nascimento(int p_CodNasc, const QString& p_Nome, QString& p_NumSelo,
                                             int& p_CodAtoTJ);
};
