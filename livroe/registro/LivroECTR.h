#pragma once
// An entry of the Livro E (LIVROE): an act of the book itself (kind "E":
// interdictions, tutelages, emancipations and the other sentences, told
// apart by their registration type) or a birth, marriage or death recorded
// in the book ("N", "C", "O"), with its participants saved in the same
// script. It numbers a new entry, checks a typed numbering and duplicates,
// keeps the SIRC stamps, builds the registry number and prints the term and
// the certificates from the templates of its model.
#include "entries/comum/EspecieRegistro.h"
#include "entries/comum/RegistroCivilCTR.h"
#include "livroe/registro/ClienteLivroECTR.h"

#include <QString>

#include <memory>

// The names printing needs besides the entry's row, trimmed; empty for a
// missing link.
struct TDadosAdicionaisLivroE {
    QString NomeJuiz, VaraLocalidade;
    QString NomeCidade, Estado, Pais;
    QString NomeCemiterio, CidadeCemiterio, UFCemiterio;
};

enum class TTipoDocumentoLivroE { tdCertidao, tdTermo, tdCertidao2Via, tdCertidaoReduzida, tdCertidaoInteiroTeor };

class TLivroECTR : public TRegistroCivilCTR {
    MAPEAMENTO(TLivroECTR, "LIVROE");
    CAMPO(int, CODLIVROE, {.Titulo = "Código Livro E", .Chave = true, .PodeSerNulo = false, .TamanhoColunaGrid = 10, .AlinhamentoGrid = "D", .TipoCampo = ftInteger});
    GENERATOR(CODLIVROE, "CODLIVROE_GEN");
    CAMPO(int, LIVRO, {.Titulo = "Livro", .TamanhoColunaGrid = 6, .AlinhamentoGrid = "D", .TipoCampo = ftInteger});
    CAMPO(int, FOLHA, {.Titulo = "Folha", .TamanhoColunaGrid = 6, .AlinhamentoGrid = "D", .TipoCampo = ftInteger});
    CAMPO(int, ORDEM, {.Titulo = "Ordem", .TamanhoColunaGrid = 7, .AlinhamentoGrid = "D", .TipoCampo = ftInteger});
    CAMPO(QString, FRENTEVERSO, {.Titulo = "FV", .Tamanho = 1, .TamanhoColunaGrid = 3, .AlinhamentoGrid = "C"});
    CAMPO(QString, TIPODOCUMENTO, {.Titulo = "Tipo Registro", .Tamanho = 1, .MostraNoGride = false});
    CAMPO(int, CODMODELOLIVROE, {.Titulo = "CODMODELOLIVROE", .PodeSerNulo = false, .MostraNoGride = false, .TipoCampo = ftInteger});
    CAMPO(TDateTime, DATAREGISTRO, {.Titulo = "Data Registro", .PodeSerNulo = false, .TamanhoColunaGrid = 11, .CampoTimeStamp = true, .AlinhamentoGrid = "C", .TipoCampo = ftDate});
    CAMPO(QString, GRATUIDADE, {.Titulo = "Gratuito", .Tamanho = 1, .TamanhoColunaGrid = 8, .AlinhamentoGrid = "C"});
    CAMPO(Currency, EMOLUMENTOS, {.Titulo = "EMOLUMENTOS", .MostraNoGride = false, .TipoCampo = ftCurrency});
    CAMPO(int, CODJUIZ, {.Titulo = "Juiz/Celebrante", .MostraNoGride = false, .TipoCampo = ftInteger});
    CAMPO(QString, NUMEROAUTOS, {.Titulo = "Número dos Autos", .Tamanho = 50, .TamanhoColunaGrid = 20});
    CAMPO(TDateTime, DATASENTENCA, {.Titulo = "Data Sentença", .TamanhoColunaGrid = 11, .CampoTimeStamp = true, .AlinhamentoGrid = "C", .TipoCampo = ftDate});
    CAMPO(int, CODESCREVENTE, {.Titulo = "Escrevente", .PodeSerNulo = false, .MostraNoGride = false, .TipoCampo = ftInteger});
    CAMPO(TDateTime, DATADOCUMENTO, {.Titulo = "Data", .TamanhoColunaGrid = 11, .CampoTimeStamp = true, .AlinhamentoGrid = "C", .TipoCampo = ftDate});
    CAMPO(TDateTime, HORADOCUMENTO, {.Titulo = "Hora", .Mascara = "99\\:99;0; ", .TamanhoColunaGrid = 6, .CampoTimeStamp = true, .AlinhamentoGrid = "C", .TipoCampo = ftTime});
    PROPRIEDADE(bool, HORADOCUMENTO_IS_NULL);
    PROPRIEDADE(bool, HORADOCUMENTO_SET_NULL);
    CAMPO(QString, NOMELOCAL, {.Titulo = "NOMELOCAL", .Tamanho = 60, .MostraNoGride = false});
    CAMPO(int, CODCIDADE, {.Titulo = "Cidade", .PodeSerNulo = false, .MostraNoGride = false, .TipoCampo = ftInteger});
    CAMPO(int, CODCEMITERIO, {.Titulo = "CODCEMITERIO", .MostraNoGride = false, .TipoCampo = ftInteger});
    CAMPO(int, CODFUNERARIA, {.Titulo = "CODFUNERARIA", .MostraNoGride = false, .TipoCampo = ftInteger});
    CAMPO(QString, CAUSAMORTE, {.Titulo = "CAUSAMORTE", .MostraNoGride = false, .PermiteConsulta = false, .TipoCampo = ftMemo});
    CAMPO(QString, MEDICO, {.Titulo = "MEDICO", .Tamanho = 60, .MostraNoGride = false});
    CAMPO(QString, DECLARANTE, {.Titulo = "DECLARANTE", .Tamanho = 60, .MostraNoGride = false});
    CAMPO(QString, NOVONOMENOIVO, {.Titulo = "Novo Nome Noivo", .Tamanho = 60, .TamanhoColunaGrid = 30});
    CAMPO(QString, NOVONOMENOIVA, {.Titulo = "Novo Nome Noiva", .Tamanho = 60, .TamanhoColunaGrid = 30});
    CAMPO(QString, TIPOCASAMENTO, {.Titulo = "TIPOCASAMENTO", .Tamanho = 1, .MostraNoGride = false});
    CAMPO(QString, REGIMEBENS, {.Titulo = "REGIMEBENS", .Tamanho = 2, .MostraNoGride = false});
    CAMPO(QString, MATRICULA, {.Titulo = "Matrícula", .Tamanho = 32, .Mascara = "999999\\ 99\\ 99\\ 9999\\ 9\\ 99999\\ 999\\ 9999999\\ 99;0; ", .TamanhoColunaGrid = 40});
    CAMPO(QString, OBSERVACAO, {.Titulo = "OBSERVACAO", .MostraNoGride = false, .PermiteConsulta = false, .TipoCampo = ftMemo});
    CAMPO(QString, TIPOINCLUSAO, {.Titulo = "TIPOINCLUSAO", .Tamanho = 1, .MostraNoGride = false});
    CAMPO(int, ID_MOVIMENTO, {.Titulo = "ID_MOVIMENTO", .MostraNoGride = false, .TipoCampo = ftInteger});
    CAMPO(QString, ANOTACAOREGIMEBENS, {.Titulo = "ANOTACAOREGIMEBENS", .Tamanho = 120, .MostraNoGride = false});
    CAMPO(QString, DEIXOUBENS, {.Titulo = "DEIXOUBENS", .Tamanho = 1, .MostraNoGride = false});
    CAMPO(QString, DEIXOUFILHOS, {.Titulo = "DEIXOUFILHOS", .Tamanho = 1, .MostraNoGride = false});
    CAMPO(QString, DEIXOUTESTAMENTO, {.Titulo = "DEIXOUTESTAMENTO", .Tamanho = 1, .MostraNoGride = false});
    CAMPO(QString, ERAELEITOR, {.Titulo = "ERAELEITOR", .Tamanho = 1, .MostraNoGride = false});
    CAMPO(QString, RELACAODEFILHOS, {.Titulo = "RELACAODEFILHOS", .MostraNoGride = false, .PermiteConsulta = false, .TipoCampo = ftMemo});
    CAMPO(int, CODREGSENT, {.Titulo = "CODREGSENT", .MostraNoGride = false, .TipoCampo = ftInteger});
    CAMPO(int, IDADE, {.Titulo = "IDADE", .MostraNoGride = false, .TipoCampo = ftInteger});
    CAMPO(QString, UDVIDA, {.Titulo = "UDVIDA", .Tamanho = 1, .MostraNoGride = false});
    CAMPO(TDateTime, ENVIADO_SIRC, {.Titulo = "Enviado SIRC", .TamanhoColunaGrid = 11, .CampoTimeStamp = true, .AlinhamentoGrid = "C", .TipoCampo = ftDate});
    CAMPO(QString, ALTERADO_SIRC, {.Titulo = "Atualizado SIRC", .Tamanho = 1, .TamanhoColunaGrid = 8, .AlinhamentoGrid = "C"});
    // The search view's columns.
    CAMPO(QString, NOME, {.Titulo = "Nome", .Tamanho = 60, .CampoCalculado = true, .TamanhoColunaGrid = 40});
    CAMPO(int, CODCLIENTE, {.Titulo = "Cód. Cliente", .CampoCalculado = true, .TamanhoColunaGrid = 8, .AlinhamentoGrid = "D", .TipoCampo = ftInteger});
    CAMPO(QString, CPF, {.Titulo = "CPF", .Tamanho = 11, .Mascara = "999\\.999\\.999\\-99;0; ", .CampoCalculado = true, .TamanhoColunaGrid = 14});
    CAMPO(QString, NOMEMODELO, {.Titulo = "Modelo", .Tamanho = 40, .CampoCalculado = true, .TamanhoColunaGrid = 25});
    CAMPO(QString, NOMEJUIZ, {.Titulo = "Juiz", .Tamanho = 60, .CampoCalculado = true, .TamanhoColunaGrid = 30});
    CAMPO(QString, VARALOCALIDADE, {.Titulo = "VARALOCALIDADE", .Tamanho = 100, .MostraNoGride = false, .CampoCalculado = true});
    CAMPO(QString, TIPOREGISTRO, {.Titulo = "Tipo Registro", .Tamanho = 10, .CampoCalculado = true, .TamanhoColunaGrid = 12});
    CAMPO(QString, NOME_PARTICIPACAO, {.Titulo = "Participa como", .Tamanho = 15, .CampoCalculado = true, .TamanhoColunaGrid = 15});
    CAMPO(QString, NOMECIDADE, {.Titulo = "Cidade", .Tamanho = 40, .CampoCalculado = true, .TamanhoColunaGrid = 25});
    CAMPO(QString, ESTADO, {.Titulo = "Estado", .Tamanho = 2, .CampoCalculado = true, .TamanhoColunaGrid = 6});
    CAMPO(QString, PAIS, {.Titulo = "País", .Tamanho = 50, .CampoCalculado = true, .TamanhoColunaGrid = 15});
    DETALHES(TClienteLivroECTR, ClientLivroE, "CODLIVROE");

public:
    bool PodeGravar(const QString& p_Operacao) override;
    // A new entry takes its key from the generator, and so do its participants.
    void DefineGeneratorFinal() override;
    bool ValidaRegrasNivelSeguranca(const QString&) override { return true; }
    void CarregaSelectConsulta(QString& p_Select, QString& p_From, QString& p_WhereFixo, QString& p_WhereFiltro,
                               QString& p_Order, QString& p_FiltroAtivo, QString& p_FiltroInativo) override;
    // The listing a search by the column for p_Texto reads: a search by a
    // participant's column that no entry without participants matches (its
    // name, CPF or person have none there, its role is "---") reads the
    // participants alone, through the persons' and participants' indexes;
    // any other the whole listing.
    static QString FromDaPesquisa(const QString& p_Coluna, const QString& p_Texto = QString());

    static std::unique_ptr<TLivroECTR> CarregaObjeto(const QString& p_Codigo, const QString& p_Status = QString(),
                                                     const QString& p_ListaDeCampos = QString());
    // A new entry with the next numbering of the book proposed.
    static std::unique_ptr<TLivroECTR> NovoRegistro();
    // A participant added to the entry (the entry owns it).
    TClienteLivroECTR& AdicionaParticipante(int p_CodCliente, int p_Participacao, int p_Sequencia);

    // The typed book and term against the next free numbering.
    static bool NumeracaoLivroFolhaTermoValida(int p_Livro, int p_Folha, int p_Termo);
    // True when an entry of that book, page and term exists (of any kind
    // and side, also without participants) and the clerk chose not to go on.
    static bool RegistroDuplicado(int p_Livro, int p_Folha, int p_Termo, const QString& p_MsgPergunta);
    // The registry number of the entry, stored in its row at once.
    static QString CriaMatriculaLivroE(TDateTime p_DataRegistro, int p_CodLocalidade, int p_Livro, int p_Folha,
                                       int p_Termo, int p_CodLivroE);
    static std::unique_ptr<TDadosAdicionaisLivroE> CarregaDadosAdicionais(int p_CodLivroE);
    static void VerAtosPraticados_lIVROe(int p_CodLivroE, const QString& p_Nome, QString& p_NumSelo, int& p_CodAtoTJ);

    // The term or a certificate opened for the clerk (the term stored under
    // DOCUMENTOS/LIVROE and reopened unchanged until p_GerarNovo).
    static void ImprimeLivroE(int p_CodLivroE, TTipoDocumentoLivroE p_TipoDocumento, bool p_Gratuito, int p_CodModelo,
                              bool p_GerarNovo, int p_CodClientePrincipal, const QString& p_EscreventeAssina,
                              const QString& p_CargoEscreventeAssina, const QString& p_EscreventeFirma,
                              const QString& p_CargoEscreventeFirma, const QString& p_Selo);
    // The template of the model for the kind of document ("_GRAT" for a
    // free one): base folder + "MODELOS/" + name + suffix + ".DOT"; the bare
    // folder for a model without a row.
    static QString RetornaArquivoModelo(int p_CodModelo, TTipoDocumentoLivroE p_TipoDocumento,
                                        const QString& p_Sufixo, const QString& p_PastaBase);
    // The stored term of the entry.
    static QString ArquivoTermo(int p_CodLivroE);

    // The kind's description (table, key, registry-number digit 7, acts,
    // annotations, SIRC stamp) as the shared routines read it.
    static const TEspecieRegistro& Especie();

private:
    static void RetornaProximaNumeracao(int p_Folhas, const QString& p_ControlaFV, int& p_Livro, int& p_Folha,
                                        int& p_Termo, QString& p_FV);
    bool ValidaDados();
    void PreencheListasNulos();
};
