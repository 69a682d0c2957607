/*
 * Creates, checks and looks up the entries of one registry book, and describes that book to the
 * routines shared with other kinds of registration. Especie holds the table, key columns and
 * numbering rule; new entries, numbering checks and registry numbers all go through it. An entry
 * starts in NovoRegistro, gains its participants, and before a save passes PodeGravar, which runs
 * ValidaDados and then PreencheListasNulos, since the second relies on what the first has trimmed
 * and filled. DefineGeneratorFinal settles the key and copies it to the participants. The static
 * queries work from codes or typed numbers alone and touch no loaded entry.
 */
#include "livroe/registro/LivroECTR.h"

#include "shell/forms/CondicaoPesquisa.h"

#include "acts/praticados/ConsultaAtosPraticados.h"
#include "core/base/Texto.h"
#include "core/data/DMClient.h"
#include "core/data/FactorySQL.h"
#include "core/data/ListasNulos.h"
#include "core/state/Cartorio.h"
#include "core/state/DataServidor.h"
#include "core/system/Mensagem.h"
#include "core/data/CursorEspera.h"
#include "entries/comum/ConsultaRegistro.h"
#include "entries/comum/RegrasRegistroCivil.h"

namespace {

// Exact, case-sensitive comparison: "E " or "e" is not "E". ValidaDados therefore trims
// TIPODOCUMENTO before it asks for the kind.
bool Tipo(const QString& p_Tipo, const char* p_Codigo) { return p_Tipo == QLatin1String(p_Codigo); }

}  // namespace

const TEspecieRegistro& TLivroECTR::Especie()
{
    // Built by the lambda on the first call and kept until the program ends. Callers share this
    // one object, so they may hold the reference.
    static const TEspecieRegistro especie = [] {
        TEspecieRegistro e;
        e.Tabela = QStringLiteral("LIVROE");
        e.ColunaChave = QStringLiteral("CODLIVROE");
        e.Apelido = QStringLiteral("E");
        e.ColunaLivro = QStringLiteral("LIVRO");
        e.ColunaFolha = QStringLiteral("FOLHA");
        e.ColunaTermo = QStringLiteral("ORDEM");
        e.DigitoLivro = 7;
        e.Sequencia = QStringLiteral("LIVROE");
        // One sequence for the office: book and term.
        e.ChaveNumeracao = [](int, int p_Livro, int p_Termo) {
            // Book 12 and term 345 give "12/345". The first argument takes no part, so entries of
            // different kinds in the same book and term get the same key.
            return QStringLiteral("%1/%2").arg(p_Livro).arg(p_Termo);
        };
        e.NomeRegistro = QStringLiteral("LIVRO E");
        e.NomeRegistroAcentuado = e.NomeRegistro;
        e.ColunasNome = {QStringLiteral("NOME")};
        // The copies' act; the registration's is chosen (kind "E") or 208.
        e.GrupoAtos = TGrupoAtos::CertidaoLivroE;
        e.CodigoAtoRegistro = 208;
        e.TipoLivro = QStringLiteral("LIVROE");
        e.TabelaAto = tbrLIVROE;
        e.GrupoGED = 6;
        e.PrefixoArquivoGED = QStringLiteral("L");
        e.Averbacoes = AVERBACOES_LIVROE;
        e.ClasseAverbacao = QStringLiteral("TFrmAverbaLivroE");
        e.Formulario = QStringLiteral("FrmRegistroLivroE");
        e.TextoTipo = QStringLiteral("Registro Livro E ");
        // The book's pages as the office set them: 0 is passed as it is.
        e.ProximaNumeracao = [](int, int& p_Livro, int& p_Folha, int& p_Termo, QString& p_FV) {
            // The office's settings are read inside the lambda, at each call, and not when the
            // description is built. The lambda's own first argument is dropped: the 1 that
            // NovoRegistro passes has no effect on the numbering.
            RetornaProximaNumeracao(TCartorio::FolhasLivroE, TCartorio::FVLivroE, p_Livro, p_Folha, p_Termo, p_FV);
        };
        return e;
    }();
    return especie;
}

void TLivroECTR::RetornaProximaNumeracao(int p_Folhas, const QString& p_ControlaFV, int& p_Livro, int& p_Folha,
                                         int& p_Termo, QString& p_FV)
{
    // The results are reset before the client is asked, so without a data client the caller gets
    // zeros and "X", the mark NovoRegistro reads as no numbering to propose.
    p_Livro = p_Folha = p_Termo = 0;
    p_FV = QStringLiteral("X");
    if (TDMClient* cliente = DMClient())
        cliente->ProximoLivroFolhaLivroE(p_Folhas, p_ControlaFV, p_Livro, p_Folha, p_Termo, p_FV);
}

std::unique_ptr<TLivroECTR> TLivroECTR::CarregaObjeto(const QString& p_Codigo, const QString& p_Status,
                                                      const QString& p_ListaDeCampos)
{
    return CarregaPorCodigo<TLivroECTR>(p_Codigo, p_Status, p_ListaDeCampos);
}

std::unique_ptr<TLivroECTR> TLivroECTR::NovoRegistro()
{
    auto e = std::make_unique<TLivroECTR>();
    e->CODLIVROE = int(RetornaGenerator(*e, 0) + 1);
    e->DEIXOUBENS = e->DEIXOUFILHOS = e->DEIXOUTESTAMENTO = QStringLiteral("I");
    // The date comes from DataServidor with the time of day cut off.
    e->DATAREGISTRO = DataServidor::Valor().ParteData();
    e->GRATUIDADE = QStringLiteral("N");
    e->HORADOCUMENTO = TDateTime();
    // No hour given yet: stored as NULL until one is typed.
    e->HORADOCUMENTO_IS_NULL = true;
    e->HORADOCUMENTO_SET_NULL = true;
    e->ENVIADO_SIRC = TDateTime();
    e->ALTERADO_SIRC = QStringLiteral("N");
    int livro = 0, folha = 0, termo = 0;
    QString fv;
    Especie().ProximaNumeracao(1, livro, folha, termo, fv);
    // Only a side other than "X" comes with a usable numbering. Otherwise book, page, term and
    // side are left as the new object had them, the clerk is told, and the entry is still
    // returned.
    if (fv != QLatin1String("X")) {
        e->LIVRO = livro;
        e->FOLHA = folha;
        e->ORDEM = termo;
        e->FRENTEVERSO = fv;
    } else {
        ExibeMensagem(0,
                      QStringLiteral("Existe mais de um registro com a mesma numeração do último Livro, Folha e "
                                     "Termo.\r\nVerifique o índice do último livro e faça as correções necessárias."),
                      MSG_INFORMACAO);
    }
    return e;
}

// The key and the document kind are copied as they stand now, so TIPODOCUMENTO must be set on the
// entry before participants are added; a later change of it does not reach them from here. The key
// is different: DefineGeneratorFinal writes it again.
TClienteLivroECTR& TLivroECTR::AdicionaParticipante(int p_CodCliente, int p_Participacao, int p_Sequencia)
{
    auto p = TClienteLivroECTR::NovoRegistro();
    p->CODLIVROE = CODLIVROE;
    p->CODCLIENTE = p_CodCliente;
    p->PARTICIPACAO = p_Participacao;
    p->SEQUENCIA = p_Sequencia;
    p->TIPODOCUMENTO = TIPODOCUMENTO;
    p->COMREPRESENTANTE = QStringLiteral("N");
    // The list takes ownership and leaves p empty, so the participant is reached through the list
    // from here on.
    ClientLivroE.push_back(std::move(p));
    return *ClientLivroE.back();
}

bool TLivroECTR::NumeracaoLivroFolhaTermoValida(int p_Livro, int p_Folha, int p_Termo)
{
    return RegrasRegistroCivil::NumeracaoLivroFolhaTermoValida(Especie(), p_Livro, p_Folha, p_Termo, 1);
}

bool TLivroECTR::RegistroDuplicado(int p_Livro, int p_Folha, int p_Termo, const QString& p_MsgPergunta)
{
    TCursorEspera cursor;
    // Joined outer: an entry without participants is a duplicate too.
    auto cds = TConsultaRegistro::Abre(
        QStringLiteral("SELECT CLI.NOME FROM LIVROE E LEFT JOIN CLIENTELIVROE C ON (E.CODLIVROE = C.CODLIVROE) "
                       "LEFT JOIN CLIENTE CLI ON (C.CODCLIENTE = CLI.CODCLIENTE) WHERE E.LIVRO = %1 AND E.FOLHA = %2 "
                       "AND E.ORDEM = %3")
            .arg(p_Livro)
            .arg(p_Folha)
            .arg(p_Termo));
    // A query that could not be opened gives the same answer as one without rows: no duplicate,
    // and no question to the clerk.
    if (!cds || cds->Vazio())
        return false;
    QString nomes;
    for (; !cds->Fim(); cds->Proximo()) {
        const QString nome = TConsultaRegistro::Texto(*cds, "NOME");
        // An entry without participants still gives one row, with no name; it asks the question
        // but adds no blank line. Two participants ANA and JOSE give "ANA\r\nJOSE\r\n".
        if (!nome.isEmpty())
            nomes += nome + QStringLiteral("\r\n");
    }
    // Any answer but yes returns true, so the caller should stop on true. The second button, no,
    // is the default, so a hasty Enter does not accept the duplicate.
    return ExibeMensagem(0,
                         QStringLiteral("ATENÇÃO!\r\nRegistro com este Termo já consta na base de dados do sistema.\r\n") +
                             nomes + QStringLiteral("\r\n") + p_MsgPergunta,
                         MSG_PERGUNTA | MSG_SIM_NAO, QString(), QString(), 0, QStringList(), MSG_BOTAO_PADRAO_2) !=
           RESP_SIM;
}

QString TLivroECTR::CriaMatriculaLivroE(TDateTime p_DataRegistro, int p_CodLocalidade, int p_Livro, int p_Folha,
                                        int p_Termo, int p_CodLivroE)
{
    const QString matricula = RegrasRegistroCivil::MontaMatriculaRegistro(Especie(), p_DataRegistro, p_CodLocalidade,
                                                                           p_Livro, p_Folha, p_Termo);
    // Stored by key, without going through an object. A caller holding the entry loaded must put
    // the returned value in its MATRICULA itself, or the object keeps the old one.
    RegrasRegistroCivil::GravaMatriculaRegistro(Especie(), p_CodLivroE, matricula);
    return matricula;
}

std::unique_ptr<TDadosAdicionaisLivroE> TLivroECTR::CarregaDadosAdicionais(int p_CodLivroE)
{
    // Created before the query so that the result is never null: a failed query or an unknown code
    // returns the structure with its names empty.
    auto d = std::make_unique<TDadosAdicionaisLivroE>();
    // CIDADE is joined twice, as CID for the entry's own city and as CDM for the cemetery's. The
    // column aliases keep the two cities apart when they are read below. The joins are outer, so
    // an entry without judge, city or cemetery still gives its row.
    auto cds = TConsultaRegistro::Abre(
        QStringLiteral("SELECT J.NOMEJUIZ, J.VARALOCALIDADE, CID.CIDADE, CID.ESTADO, CID.PAIS, CM.NOMECEMITERIO, "
                       "CDM.CIDADE AS CIDADECEMITERIO, CDM.ESTADO AS UFCEMITERIO FROM LIVROE E "
                       "LEFT JOIN JUIZ J ON (E.CODJUIZ = J.CODJUIZ) LEFT JOIN CIDADE CID ON (E.CODCIDADE = CID.CODCIDADE) "
                       "LEFT JOIN CEMITERIO CM ON (E.CODCEMITERIO = CM.CODCEMITERIO) "
                       "LEFT JOIN CIDADE CDM ON (CM.CODCIDADE = CDM.CODCIDADE) WHERE (E.CODLIVROE = %1)")
            .arg(p_CodLivroE));
    if (!cds || cds->Vazio())
        return d;
    d->NomeJuiz = TConsultaRegistro::Texto(*cds, "NOMEJUIZ");
    d->VaraLocalidade = TConsultaRegistro::Texto(*cds, "VARALOCALIDADE");
    d->NomeCidade = TConsultaRegistro::Texto(*cds, "CIDADE");
    d->Estado = TConsultaRegistro::Texto(*cds, "ESTADO");
    d->Pais = TConsultaRegistro::Texto(*cds, "PAIS");
    d->NomeCemiterio = TConsultaRegistro::Texto(*cds, "NOMECEMITERIO");
    d->CidadeCemiterio = TConsultaRegistro::Texto(*cds, "CIDADECEMITERIO");
    d->UFCemiterio = TConsultaRegistro::Texto(*cds, "UFCEMITERIO");
    return d;
}

void TLivroECTR::VerAtosPraticados_lIVROe(int p_CodLivroE, const QString& p_Nome, QString& p_NumSelo, int& p_CodAtoTJ)
{
    TConsultaAtosPraticados consulta;
    const QString codigo = QString::number(p_CodLivroE);
    consulta.JOIN_TABELA = QStringLiteral(" JOIN LIVROE F ON (F.ID_MOVIMENTO = M.ID_MOVIMENTO) ");
    consulta.WHERE_1 = QStringLiteral(" WHERE (R.CODLIVROE = ") + codigo + QStringLiteral(") ");
    // The second condition leaves out an entry with no movement, whose ID_MOVIMENTO is zero or
    // null.
    consulta.WHERE_2 = QStringLiteral(" WHERE (F.ID_MOVIMENTO > 0) AND (F.CODLIVROE = ") + codigo + QStringLiteral(") ");
    consulta.IDENTIFICACAO = QStringLiteral("INTERDIÇÕES E TUTELAS");
    consulta.NOMEPARTE = p_Nome;
    p_NumSelo.clear();
    // The act code travels as text and comes back through the same variable. p_CodAtoTJ is
    // replaced only when that text is a whole number: "208" sets 208, while an empty text keeps
    // the value the caller passed.
    QString ato = QString::number(p_CodAtoTJ);
    TDateTime data = DataServidor::Valor().ParteData();
    consulta.ConsultaAtosPraticados(p_NumSelo, ato, data);
    bool ok = false;
    const int codigoAto = ato.toInt(&ok);
    if (ok)
        p_CodAtoTJ = codigoAto;
}

void TLivroECTR::CarregaSelectConsulta(QString& p_Select, QString& p_From, QString& p_WhereFixo,
                                       QString& p_WhereFiltro, QString& p_Order, QString& p_FiltroAtivo,
                                       QString& p_FiltroInativo)
{
    p_Select = QStringLiteral(
        "SELECT NOME, CPF, NOME_PARTICIPACAO, LIVRO, FOLHA, ORDEM, FRENTEVERSO, DATAREGISTRO, MATRICULA, "
        "TIPOREGISTRO, NOMEMODELO, DATADOCUMENTO, HORADOCUMENTO, GRATUIDADE, NUMEROAUTOS, DATASENTENCA, NOMEJUIZ, "
        "VARALOCALIDADE, NOVONOMENOIVO, NOVONOMENOIVA, CODCLIENTE, CODLIVROE, CODMODELOLIVROE, NOMECIDADE, ESTADO, "
        "PAIS, ENVIADO_SIRC, ALTERADO_SIRC");
    // With no column named this is the whole listing, VW_CONSULTA_LIVROE. If the FROM is exchanged
    // for the other view of FromDaPesquisa, that view must offer every column selected above.
    p_From = FromDaPesquisa(QString());
    p_WhereFixo.clear();
    p_WhereFiltro.clear();
    p_Order = QStringLiteral("ORDER BY NOME ");
    p_FiltroAtivo.clear();
    p_FiltroInativo.clear();
}

QString TLivroECTR::FromDaPesquisa(const QString& p_Coluna, const QString& p_Texto)
{
    const QString coluna = p_Coluna.toUpper();
    // "cpf" is raised to "CPF" and reads the participants' view; "LIVRO" reads the whole listing.
    // For NOME_PARTICIPACAO the text decides: if "---" would satisfy it, entries without
    // participants belong in the result, so the whole listing is needed.
    const bool dosParticipantes = coluna == QLatin1String("NOME") || coluna == QLatin1String("CPF") ||
                                  coluna == QLatin1String("CODCLIENTE") ||
                                  (coluna == QLatin1String("NOME_PARTICIPACAO") &&
                                   !AtendePesquisaTexto(QStringLiteral("---"), p_Texto));
    return dosParticipantes ? QStringLiteral("FROM VW_CONSULTA_LIVROE_NOME") : QStringLiteral("FROM VW_CONSULTA_LIVROE");
}

void TLivroECTR::DefineGeneratorFinal()
{
    // A positive key is kept; only zero or less draws a new one from the generator.
    if (CODLIVROE <= 0)
        CODLIVROE = int(RetornaGenerator(*this, 1));
    // Done even when the key was kept, because participants copied the entry's key when they were
    // added and it may have changed since.
    for (auto& p : ClientLivroE)
        p->CODLIVROE = CODLIVROE;
}

bool TLivroECTR::PodeGravar(const QString& p_Operacao)
{
    // A deletion skips validation, so an entry with incomplete data can still be deleted.
    if (p_Operacao == OP_EXCLUIR)
        return true;
    if (!ValidaDados())
        return false;
    PreencheListasNulos();
    return true;
}

bool TLivroECTR::ValidaDados()
{
    // Trimmed first because the checks below compare exact codes. The memo fields CAUSAMORTE,
    // OBSERVACAO and RELACAODEFILHOS are not in the list and keep their spaces. The trimming stays
    // in the object even when a later check refuses the save.
    for (QString* t : {&FRENTEVERSO, &TIPODOCUMENTO, &GRATUIDADE, &NUMEROAUTOS, &NOMELOCAL, &MEDICO, &DECLARANTE,
                       &NOVONOMENOIVO, &NOVONOMENOIVA, &TIPOCASAMENTO, &REGIMEBENS, &MATRICULA, &TIPOINCLUSAO,
                       &ANOTACAOREGIMEBENS, &DEIXOUBENS, &DEIXOUFILHOS, &DEIXOUTESTAMENTO, &ERAELEITOR, &UDVIDA,
                       &ALTERADO_SIRC})
        *t = Apara(*t);
    // Shows the message and returns false, so each check can stop at the first problem with a
    // single return.
    const auto falha = [](const char* p_Texto) {
        ExibeMensagem(0, QString::fromUtf8(p_Texto), MSG_INFORMACAO);
        return false;
    };
    if (DATAREGISTRO.Valor() == 0)
        return falha("Informe a data de Registro.");
    // Each kind has its own required fields: "E" needs a model and a registration type but no
    // document date; "N", "O" and "C" need the date and the city. Any other kind passes with the
    // registration date alone.
    if (Tipo(TIPODOCUMENTO, "E")) {
        if (CODESCREVENTE == 0)
            CODESCREVENTE = TCartorio::CodEscreventePadrao;
        if (CODMODELOLIVROE <= 0)
            return falha("Informe o Modelo.");
        if (CODREGSENT <= 0)
            return falha("Informe o Tipo de Registro.");
    } else if (Tipo(TIPODOCUMENTO, "N")) {
        if (DATADOCUMENTO.Valor() == 0)
            return falha("Informe a data de Nascimento.");
        if (CODCIDADE == 0)
            return falha("Informe a Cidade de Nascimento.");
    } else if (Tipo(TIPODOCUMENTO, "O")) {
        if (DATADOCUMENTO.Valor() == 0)
            return falha("Informe a data do Óbito.");
        if (CODCIDADE == 0)
            return falha("Informe a Cidade do Óbito.");
    } else if (Tipo(TIPODOCUMENTO, "C")) {
        if (DATADOCUMENTO.Valor() == 0)
            return falha("Informe a data do Casamento.");
        if (CODCIDADE == 0)
            return falha("Informe a Cidade do Casamento.");
    }

    // The SIRC stamps: the book's own acts never go to SIRC.
    if (Tipo(TIPODOCUMENTO, "E")) {
        ENVIADO_SIRC = TDateTime();
        ALTERADO_SIRC.clear();
    } else if (ENVIADO_SIRC.Valor() == 0) {
        // Never sent, so there is nothing at SIRC that could be up to date.
        ALTERADO_SIRC = QStringLiteral("N");
    } else {
        const TModel* copia = CopiaAntiga();
        // The cast of a null pointer is null, so a missing old copy and one of another class are
        // handled alike below.
        const auto* anterior = dynamic_cast<const TLivroECTR*>(copia);
        // For an entry already sent, a difference from the old copy, or no copy to compare, sets
        // "N". If nothing changed, "S" is set unless the old mark was "N". So an entry edited
        // after sending gets "N", and saving it again unchanged does not turn it back to "S".
        if (!anterior || !ObjetosIguais(*this, *anterior))
            ALTERADO_SIRC = QStringLiteral("N");
        else if (Apara(anterior->ALTERADO_SIRC) != QLatin1String("N"))
            ALTERADO_SIRC = QStringLiteral("S");
    }
    return true;
}

void TLivroECTR::PreencheListasNulos()
{
    QStringList nulos = {
        "LIVRO",          "FOLHA",         "ORDEM",           "FRENTEVERSO",      "TIPODOCUMENTO", "GRATUIDADE",
        "EMOLUMENTOS",    "NUMEROAUTOS",   "DATASENTENCA",    "HORADOCUMENTO",    "NOMELOCAL",     "CODCEMITERIO",
        "CODFUNERARIA",   "CAUSAMORTE",    "MEDICO",          "DECLARANTE",       "NOVONOMENOIVO", "NOVONOMENOIVA",
        "TIPOCASAMENTO",  "REGIMEBENS",    "MATRICULA",       "OBSERVACAO",       "TIPOINCLUSAO",  "ID_MOVIMENTO",
        "ANOTACAOREGIMEBENS", "DEIXOUBENS", "DEIXOUFILHOS",   "DEIXOUTESTAMENTO", "ERAELEITOR",    "RELACAODEFILHOS",
        "CODREGSENT",     "IDADE",         "UDVIDA",          "CODJUIZ",          "ENVIADO_SIRC",  "ALTERADO_SIRC"};
    QStringList naoNulos = {"CODLIVROE", "DATAREGISTRO", "CODESCREVENTE", "CODMODELOLIVROE", "CODCIDADE"};
    // Follows the rule of ValidaDados: the document date may be missing only for kind "E". It must
    // run after the trimming there, or "E " would land among the kinds that require the date.
    if (Tipo(TIPODOCUMENTO, "E"))
        nulos << QStringLiteral("DATADOCUMENTO");
    else
        naoNulos << QStringLiteral("DATADOCUMENTO");
    DefineListasNulos(*this, nulos, naoNulos);
}
