/*
 * Checks a registry-load file of births, marriages and deaths from inside GoogleTest tests.
 * ConfereDocumento is the way in: it has LeArvore turn the bytes into a TNo tree, checks the head,
 * then hands each movement's inclusion to ConfereOrdem and ConfereGrupos and collects it in a
 * TLeitura. ConfereValores is a separate, later step that takes one node with its record and
 * compares texts through AplicaRegra. EsquemaDasTabelas builds an XML schema from the same tables,
 * so a table edit changes both kinds of check. Mismatches surface as test failures, not as return
 * values.
 */
#pragma once
// The registry-load file read back as the CRC reads it: a tree of its
// elements from Qt's stream reader, checked against the element tables of
// the layout kept here (names, order, rules, the conditional groups), never
// against the writer's own tables.
#include "tests/exports/crc/CamposCRC.h"

#include <QFile>
#include <QString>
#include <QStringList>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace LeituraCargaCRC {

// How an element's expected text follows from the record's field. AplicaRegra carries out the text
// rules; Indice, Filiacao and Grupo are structural, and ConfereValores skips them because
// ConfereDocumento and ConfereGrupos check them.
enum class R {
    Indice,      // the act's running number
    Filiacao,    // "1" the mother, "2" the father
    Corta,       // first n characters, then trimmed
    AparaCorta,  // trimmed, then the first n characters
    Apara,
    // The field exactly as it is, outer blanks and full length included.
    Armazenado,
    Vazio,
    Esquerda,    // first n characters, blanks kept
    Grupo,       // a conditional group: at most n of them here
};

// One row of a layout table. Row order is the element order required in the file, and the strings
// are held as bare pointers, so they must outlive the table, as literals do.
struct TElemento {
    const char* nome;
    const char* campo;  // the record's field (the mother's, for a parent's group)
    R regra;
    // Read according to regra: a character limit for Corta, AparaCorta and Esquerda, a repeat
    // limit for Grupo, and unused by the other rules.
    int n;
};

// REGISTRONASCIMENTOINCLUSAO
inline const std::vector<TElemento> NASCIMENTO = {
    {"INDICEREGISTRO", "", R::Indice, 0},
    {"NOMEREGISTRADO", "NOME_REGISTRADO", R::Corta, 100},
    {"CPFREGISTRADO", "CPF_REGISTRADO", R::Corta, 11},
    {"MATRICULA", "MATRICULA", R::Corta, 32},
    {"DATAREGISTRO", "DATA_REGISTRO", R::Corta, 10},
    {"DNV", "DNV", R::Apara, 0},
    {"DATANASCIMENTO", "DATANASCIMENTO", R::Corta, 10},
    {"HORANASCIMENTO", "HORANASCIMENTO", R::Corta, 5},
    {"LOCALNASCIMENTO", "LOCALNASCIMENTO", R::Apara, 0},
    {"SEXO", "SEXO", R::Apara, 0},
    {"POSSUIGEMEOS", "POSSUIGEMEOS", R::Apara, 0},
    {"NUMEROGEMEOS", "NUMEROGEMEOS", R::Apara, 0},
    {"CODIGOIBGEMUNNASCIMENTO", "CODIGOIBGEMUNNASCIMENTO", R::Apara, 0},
    {"PAISNASCIMENTO", "PAISNASCIMENTO", R::Apara, 0},
    {"NACIONALIDADE", "NACIONALIDADE", R::Apara, 0},
    {"TEXTONACIONALIDADEESTRANGEIRO", "TEXTONACIONALIDADEESTRANGEIRO", R::Apara, 0},
    {"FILIACAONASCIMENTO", "", R::Grupo, 1},
    {"FILIACAONASCIMENTO", "", R::Grupo, 1},
    {"ORGAOEMISSOREXTERIOR", "", R::Vazio, 0},
    {"INFORMACOESCONSULADO", "", R::Vazio, 0},
    {"OBSERVACOES", "", R::Vazio, 0},
};

// FILIACAONASCIMENTO: the father's fields end in _PAI where the mother's end in _MAE.
inline const std::vector<TElemento> FILIACAO = {
    {"INDICEREGISTRO", "", R::Indice, 0},
    {"INDICEFILIACAO", "", R::Filiacao, 0},
    {"NOME", "NOME_MAE", R::Corta, 100},  // NOME_MAE/NOME_PAI
    {"SEXO", "SEXO_MAE", R::Corta, 1},  // SEXO_MAE/SEXO_PAI
    {"CPF", "CPF_MAE", R::Corta, 11},  // CPF_MAE/CPF_PAI
    {"DATANASCIMENTO", "DATANASCIMENTO_MAE", R::Corta, 10},  // DATANASCIMENTO_MAE/DATANASCIMENTO_PAI
    {"IDADE", "IDADE_MAE", R::Apara, 0},  // IDADE_MAE/IDADE_PAI
    {"IDADE_DIAS_MESES_ANOS", "IDADE_DIAS_MESES_ANOS_MAE", R::Apara, 0},  // IDADE_DIAS_MESES_ANOS_MAE/IDADE_DIAS_MESES_ANOS_PAI
    {"CODIGOIBGEMUNLOGRADOURO", "CODIGOIBGEMUNLOGRADOURO_MAE", R::Apara, 0},  // CODIGOIBGEMUNLOGRADOURO_MAE/CODIGOIBGEMUNLOGRADOURO_PAI
    {"LOGRADOURO", "LOGRADOURO_MAE", R::Apara, 0},  // LOGRADOURO_MAE/LOGRADOURO_PAI
    {"NUMEROLOGRADOURO", "NUMEROLOGRADOURO_MAE", R::Apara, 0},  // NUMEROLOGRADOURO_MAE/NUMEROLOGRADOURO_PAI
    {"COMPLEMENTOLOGRADOURO", "COMPLEMENTOLOGRADOURO_MAE", R::Apara, 0},  // COMPLEMENTOLOGRADOURO_MAE/COMPLEMENTOLOGRADOURO_PAI
    {"BAIRRO", "BAIRRO_MAE", R::Apara, 0},  // BAIRRO_MAE/BAIRRO_PAI
    {"NACIONALIDADE", "NACIONALIDADE_MAE", R::Apara, 0},  // NACIONALIDADE_MAE/NACIONALIDADE_PAI
    {"DOMICILIOESTRANGEIRO", "DOMICILIOESTRANGEIRO_MAE", R::Apara, 0},  // DOMICILIOESTRANGEIRO_MAE/DOMICILIOESTRANGEIRO_PAI
    {"CODIGOIBGEMUNNATURALIDADE", "CODIGOIBGEMUNNATURALIDADE_MAE", R::Apara, 0},  // CODIGOIBGEMUNNATURALIDADE_MAE/CODIGOIBGEMUNNATURALIDADE_PAI
    {"TEXTOLIVREMUNICIPIONAT", "TEXTOLIVREMUNICIPIONAT_MAE", R::Apara, 0},  // TEXTOLIVREMUNICIPIONAT_MAE/TEXTOLIVREMUNICIPIONAT_PAI
    {"CODIGOOCUPACAOSDC", "CODIGOOCUPACAOSDC_MAE", R::Apara, 0},  // CODIGOOCUPACAOSDC_MAE/CODIGOOCUPACAOSDC_PAI
};

// REGISTROCASAMENTOINCLUSAO
inline const std::vector<TElemento> CASAMENTO = {
    {"INDICEREGISTRO", "", R::Indice, 0},
    {"NOMECONJUGE1", "NOME_CONJUGE1", R::Corta, 100},
    {"NOVONOMECONJUGE1", "NOVONOME_CONJUGE1", R::Corta, 100},
    {"CPFCONJUGE1", "CPF_CONJUGE1", R::Corta, 11},
    {"SEXOCONJUGE1", "SEXO_CONJUGE1", R::Corta, 1},
    {"DATANASCIMENTOCONJUGE1", "DATANASC_CONJUGE1", R::Corta, 10},
    {"NOMEPAICONJUGE1", "NOMEPAI_CONJUGE1", R::Apara, 0},
    {"SEXOPAICONJUGE1", "SEXOPAI_CONJUGE1", R::Apara, 0},
    {"NOMEMAECONJUGE1", "NOMEMAE_CONJUGE1", R::Apara, 0},
    {"SEXOMAECONJUGE1", "SEXOMAE_CONJUGE1", R::Apara, 0},
    {"CODIGOOCUPACAOSDCCONJUGE1", "CODIGOOCUPACAOSDC_CONJUGE1", R::Armazenado, 0},
    {"PAISNASCIMENTOCONJUGE1", "PAISNASCIMENTO_CONJUGE1", R::Armazenado, 0},
    {"NACIONALIDADECONJUGE1", "NACIONALIDADE_CONJUGE1", R::Armazenado, 0},
    {"CODIGOIBGEMUNNATCONJUGE1", "CODIGOIBGEMUNNAT_CONJUGE1", R::Armazenado, 0},
    {"TEXTOLIVREMUNNATCONJUGE1", "TEXTOLIVREMUNNAT_CONJUGE1", R::Armazenado, 0},
    {"CODIGOIBGEMUNLOGRADOURO1", "CODIGOIBGEMUNLOGRADOURO_CONJ1", R::Armazenado, 0},
    {"DOMICILIOESTRANGEIRO1", "DOMICILIOESTRANGEIRO_CONJ1", R::Armazenado, 0},
    {"NOMECONJUGE2", "NOME_CONJUGE2", R::Corta, 100},
    {"NOVONOMECONJUGE2", "NOVONOME_CONJUGE2", R::Corta, 100},
    {"CPFCONJUGE2", "CPF_CONJUGE2", R::Corta, 11},
    {"SEXOCONJUGE2", "SEXO_CONJUGE2", R::Corta, 1},
    {"DATANASCIMENTOCONJUGE2", "DATANASC_CONJUGE2", R::Corta, 10},
    {"NOMEPAICONJUGE2", "NOMEPAI_CONJUGE2", R::Apara, 0},
    {"SEXOPAICONJUGE2", "SEXOPAI_CONJUGE2", R::Apara, 0},
    {"NOMEMAECONJUGE2", "NOMEMAE_CONJUGE2", R::Apara, 0},
    {"SEXOMAECONJUGE2", "SEXOMAE_CONJUGE2", R::Apara, 0},
    {"CODIGOOCUPACAOSDCCONJUGE2", "CODIGOOCUPACAOSDC_CONJUGE2", R::Armazenado, 0},
    {"PAISNASCIMENTOCONJUGE2", "PAISNASCIMENTO_CONJUGE2", R::Armazenado, 0},
    {"NACIONALIDADECONJUGE2", "NACIONALIDADE_CONJUGE2", R::Armazenado, 0},
    {"CODIGOIBGEMUNNATCONJUGE2", "CODIGOIBGEMUNNAT_CONJUGE2", R::Armazenado, 0},
    {"TEXTOLIVREMUNNATCONJUGE2", "TEXTOLIVREMUNNAT_CONJUGE2", R::Armazenado, 0},
    {"CODIGOIBGEMUNLOGRADOURO2", "CODIGOIBGEMUNLOGRADOURO_CONJ2", R::Armazenado, 0},
    {"DOMICILIOESTRANGEIRO2", "DOMICILIOESTRANGEIRO_CONJ2", R::Armazenado, 0},
    {"MATRICULA", "MATRICULA", R::Armazenado, 0},
    {"DATAREGISTRO", "DATA_REGISTRO", R::Corta, 10},
    {"DATACASAMENTO", "DATA_CASAMENTO", R::Corta, 10},
    {"REGIMECASAMENTO", "REGIMECASAMENTO", R::Armazenado, 0},
    {"ORGAOEMISSOREXTERIOR", "ORGAOEMISSOREXTERIOR", R::Armazenado, 0},
    {"INFORMACOESCONSULADO", "INFORMACOESCONSULADO", R::Armazenado, 0},
    {"OBSERVACOES", "OBSERVACOES", R::Esquerda, 4000},
};

// REGISTROOBITOINCLUSAO
inline const std::vector<TElemento> OBITO = {
    {"INDICEREGISTRO", "", R::Indice, 0},
    {"FLAGDESCONHECIDO", "DESCONHECIDO", R::Corta, 1},
    {"NOMEFALECIDO", "NOME_FALECIDO", R::Corta, 100},
    {"CPFFALECIDO", "CPFFALECIDO", R::Corta, 11},
    {"MATRICULA", "MATRICULA", R::Corta, 32},
    {"DATAREGISTRO", "DATA_REGISTRO", R::Corta, 10},
    {"NOMEPAI", "NOME_PAI", R::Corta, 100},
    {"CPFPAI", "CPFPAI", R::Corta, 11},
    {"SEXOPAI", "SEXOPAI", R::Corta, 1},
    {"NOMEMAE", "NOME_MAE", R::Corta, 100},
    {"CPFMAE", "CPFMAE", R::Corta, 11},
    {"SEXOMAE", "SEXOMAE", R::Corta, 1},
    {"DATAOBITO", "DATA_OBITO", R::Corta, 10},
    {"HORAOBITO", "HORA_OBITO", R::Corta, 5},
    {"SEXO", "SEXO", R::Corta, 1},
    {"CORPELE", "RACA_COR", R::Corta, 8},
    {"ESTADOCIVIL", "ESTADOCIVIL", R::Apara, 0},
    {"DATANASCIMENTOFALECIDO", "DATA_NASC", R::Corta, 10},
    {"IDADE", "IDADE", R::Corta, 3},
    {"IDADE_DIAS_MESES_ANOS", "IDADE_DIAS_MESES_ANOS", R::Apara, 0},
    {"ELEITOR", "ERAELEITOR", R::Apara, 0},
    {"POSSUIBENS", "POSSUIBENS", R::Apara, 0},
    {"CODIGOOCUPACAOSDC", "CODIGOOCUPACAOSDC", R::Armazenado, 0},
    {"PAISNASCIMENTO", "PAISNASCIMENTO", R::Armazenado, 0},
    {"NACIONALIDADE", "NACIONALIDADE", R::Armazenado, 0},
    {"CODIGOIBGEMUNNATURALIDADE", "CODIGOIBGEMUNNATURALIDADE", R::Corta, 7},
    {"TEXTOLIVREMUNICIPIONAT", "TEXTOLIVREMUNICIPIONAT", R::Armazenado, 0},
    {"CODIGOIBGEMUNLOGRADOURO", "CODIGOIBGEMUNLOGRADOURO", R::Corta, 7},
    {"DOMICILIOESTRANGEIROFALECIDO", "DOMICILIOESTRANGEIROFALECIDO", R::Armazenado, 0},
    {"LOGRADOURO", "ENDERECO", R::Corta, 100},
    {"NUMEROLOGRADOURO", "NUMERO_PREDIO", R::Corta, 20},
    {"COMPLEMENTOLOGRADOURO", "COMPLEMENTO", R::Corta, 100},
    {"BAIRRO", "BAIRRO", R::Corta, 100},
    {"BENEFICIOS_PREVIDENCIARIOS", "", R::Grupo, 3},  // NB_INSS/NB_INSS2/NB_INSS3
    {"DOCUMENTOS", "", R::Grupo, 1},
    {"DOCUMENTOS", "", R::Grupo, 1},
    {"DOCUMENTOS", "", R::Grupo, 1},
    {"DOCUMENTOS", "", R::Grupo, 1},
    {"TIPOLOCALOBITO", "TIPOLOCALOBITO", R::Apara, 0},
    {"TIPOMORTE", "TIPOMORTE", R::Apara, 0},
    {"NUMDECLARACAOOBITO", "NUMDECLARACAOOBITO", R::AparaCorta, 9},
    {"NUMDECLARACAOOBITOIGNORADA", "NUMDECLARACAOOBITOIGNORADA", R::Apara, 0},
    {"PAISOBITO", "PAISOBITO", R::Apara, 0},
    {"CODIGOIBGEMUNLOGRADOUROOBITO", "CODIGOIBGEMUNLOGRADOUROOBITO", R::Corta, 7},
    {"ENDERECOLOCALOBITOESTRANGEIRO", "ENDERECOLOCALOBITOESTRANGEIRO", R::Armazenado, 0},
    {"LOGRADOUROOBITO", "LOGRADOUROOBITO", R::Armazenado, 0},
    {"NUMEROLOGRADOUROOBITO", "NUMEROLOGRADOUROOBITO", R::Armazenado, 0},
    {"COMPLEMENTOLOGRADOUROOBITO", "COMPLEMENTOLOGRADOUROOBITO", R::Armazenado, 0},
    {"BAIRROOBITO", "BAIRROOBITO", R::Armazenado, 0},
    {"CAUSAMORTEANTECEDENTES_A", "CAUSAMORTEANTECEDENTES_A", R::Armazenado, 0},
    {"CAUSAMORTEANTECEDENTES_B", "CAUSAMORTEANTECEDENTES_B", R::Armazenado, 0},
    {"CAUSAMORTEANTECEDENTES_C", "CAUSAMORTEANTECEDENTES_C", R::Armazenado, 0},
    {"CAUSAMORTEANTECEDENTES_D", "CAUSAMORTEANTECEDENTES_D", R::Armazenado, 0},
    {"CAUSAMORTEOUTRASCOND_A", "CAUSAMORTEOUTRASCOND_A", R::Armazenado, 0},
    {"CAUSAMORTEOUTRASCOND_B", "CAUSAMORTEOUTRASCOND_B", R::Armazenado, 0},
    {"LUGARFALECIMENTO", "LUGARFALECIMENTO", R::Armazenado, 0},
    {"LUGARSEPULTAMENTOCEMITERIO", "LUGARSEPULTAMENTOCEMITERIO", R::Armazenado, 0},
    {"NOMEATESTANTEPRIMARIO", "NOMEATESTANTEPRIMARIO", R::Armazenado, 0},
    {"CRMATESTANTEPRIMARIO", "CRMATESTANTEPRIMARIO", R::AparaCorta, 13},
    {"NOMEATESTANTESECUNDARIO", "NOMEATESTANTESECUNDARIO", R::Armazenado, 0},
    {"CRMATESTANTESECUNDARIO", "CRMATESTANTESECUNDARIO", R::Armazenado, 0},
    {"NOMEDECLARANTE", "NOMEDECLARANTE", R::Armazenado, 0},
    {"CPFDECLARANTE", "CPFDECLARANTE", R::Armazenado, 0},
    {"ORGAOEMISSOREXTERIOR", "ORGAOEMISSOREXTERIOR", R::Armazenado, 0},
    {"INFORMACOESCONSULADO", "INFORMACOESCONSULADO", R::Armazenado, 0},
    {"OBSERVACOES", "OBSERVACAO", R::Armazenado, 0},
};

// Child names of the two group kinds that have no rule table. ConfereGrupos compares them as whole
// lists, so a missing, extra or swapped child fails; their texts, apart from the few ConfereGrupos
// reads, are not compared here.
inline const QStringList BENEFICIO = {"INDICEREGISTRO", "NUMEROBENEFICIO"};
inline const QStringList DOCUMENTO = {"INDICEREGISTRO", "DONO", "TIPO_DOC", "DESCRICAO", "NUMERO",
                                      "NUMERO_SERIE", "CODIGOORGAOEMISSOR", "UF_EMISSAO", "DATA_EMISSAO"};

// Computes the expected text for one field value. The order of cutting and trimming matters when
// the value starts with blanks: for a blank followed by "123456789" and n = 9, Corta keeps the
// blank within its nine characters and ends with "12345678", while AparaCorta gives "123456789".
inline QString AplicaRegra(const QString& v, R p_Regra, int n)
{
    switch (p_Regra) {
    case R::Corta: return v.left(n).trimmed();
    // Cutting last can leave a blank at the end: "AB CD" with n = 3 gives "AB" plus a blank, where
    // Corta would give "AB".
    case R::AparaCorta: return v.trimmed().left(n);
    case R::Apara: return v.trimmed();
    case R::Esquerda: return v.left(n);
    case R::Vazio: return QString();
    // Armazenado lands here, and so would the structural rules if a caller passed them; a new text
    // rule without its own case would silently compare the raw value.
    default: return v;
    }
}

// Looks a field up by name in the record's field list and reads it through the entry's pointer to
// member. The scan is linear and the first entry with that name wins.
template <class T>
QString ValorDoCampo(const T& p_Registro, const std::vector<TCampoCRC<T>>& p_Campos, const QString& p_Nome)
{
    for (const TCampoCRC<T>& c : p_Campos)
        if (p_Nome == QLatin1String(c.nome))
            return p_Registro.*c.membro;
    // A name absent from the list is a mistake in a table or field list, so it fails the test
    // explicitly; the empty result alone could match an empty element and hide it.
    ADD_FAILURE() << "campo desconhecido " << p_Nome.toStdString();
    return QString();
}

// One element with its text (whitespace included) and children.
struct TNo {
    QString nome;
    // Only the text directly inside this element. Line breaks and indentation between children
    // therefore gather in the parent's texto, not in the children's.
    QString texto;
    // Children in file order, repeats included; ConfereOrdem relies on that order.
    std::vector<TNo> filhos;

    QStringList Nomes() const
    {
        QStringList n;
        for (const TNo& f : filhos)
            n << f.nome;
        return n;
    }
    // The pointers refer to entries of filhos, so they hold only while this node lives and its
    // filhos is unchanged.
    std::vector<const TNo*> Todos(const QString& p_Nome) const
    {
        std::vector<const TNo*> r;
        for (const TNo& f : filhos)
            if (f.nome == p_Nome)
                r.push_back(&f);
        return r;
    }
    // The text of the only child of that name.
    QString Texto(const QString& p_Nome) const
    {
        const auto t = Todos(p_Nome);
        // Zero or several matches fail without stopping the test: none yields an empty string,
        // several yield the first one's text. Callers can thus go on comparing without a check of
        // their own.
        EXPECT_EQ(t.size(), 1u) << nome.toStdString() << "/" << p_Nome.toStdString();
        return t.empty() ? QString() : t.front()->texto;
    }
};

struct TAto {
    QString movimento;  // MOVIMENTONASCIMENTOTN, MOVIMENTOCASAMENTOTC, MOVIMENTOOBITOTO
    // A copy of the whole inclusion subtree, independent of TLeitura::raiz.
    TNo inclusao;
};

struct TLeitura {
    QString versao, codificacao;
    TNo raiz;
    // Holds only the movements of a known type with exactly one child. After a failure it can be
    // shorter than the list of movements, so a position here need not be the act's number minus
    // one.
    std::vector<TAto> atos;
    QStringList Movimentos() const
    {
        QStringList m;
        for (const TAto& a : atos)
            m << a.movimento;
        return m;
    }
};

// Builds the tree with an explicit stack: a start tag pushes a node, text goes to the top node,
// and an end tag pops the node and moves it into its parent. For a, b inside a, then both closed,
// b joins a.filhos first and a becomes the root last. Attributes and comments are dropped. The
// version and encoding are returned through the two reference parameters.
inline TNo LeArvore(const QByteArray& p_Bytes, QString& p_Versao, QString& p_Codificacao)
{
    QXmlStreamReader r(p_Bytes);
    std::vector<TNo> pilha;
    TNo raiz;
    while (!r.atEnd()) {
        r.readNext();
        if (r.isStartDocument()) {
            p_Versao = r.documentVersion().toString();
            p_Codificacao = r.documentEncoding().toString();
        } else if (r.isStartElement()) {
            // name() and text() give views into the reader that the next readNext() may
            // invalidate, so the name is copied into the node.
            pilha.push_back(TNo{r.name().toString(), {}, {}});
        } else if (r.isCharacters() && !pilha.empty()) {
            // Appended, not assigned, because the text of one element can arrive in several
            // pieces, for instance when child elements stand between them.
            pilha.back().texto += r.text();
        } else if (r.isEndElement()) {
            // The node must be moved out before pop_back destroys its slot; only then is the new
            // top of the stack its parent.
            TNo no = std::move(pilha.back());
            pilha.pop_back();
            if (pilha.empty())
                raiz = std::move(no);
            else
                pilha.back().filhos.push_back(std::move(no));
        }
    }
    // Malformed input ends the loop through atEnd(), so the error has to be asked for here. If the
    // root was never closed, raiz is still an empty node and the caller's checks fail on it too.
    EXPECT_FALSE(r.hasError()) << r.errorString().toStdString();
    return raiz;
}

// The children in the table's order: each element once, each conditional
// group absent or repeated up to its count; nothing else.
inline void ConfereOrdem(const TNo& p_No, const std::vector<TElemento>& p_Tabela)
{
    const QStringList nomes = p_No.Nomes();
    // Position of the next child not yet matched; each table row either consumes children from
    // here or fails.
    qsizetype i = 0;
    for (const TElemento& e : p_Tabela) {
        const QString nome = QLatin1String(e.nome);
        if (e.regra == R::Grupo) {
            // Takes as many matching children as the row allows, possibly none. Neighbouring rows
            // of the same name add up: with a single FILIACAONASCIMENTO the first row takes it and
            // the second takes nothing, while a fifth DOCUMENTOS stays behind and fails against
            // TIPOLOCALOBITO.
            for (int k = 0; k < e.n && i < nomes.size() && nomes[i] == nome; ++k)
                ++i;
            continue;
        }
        // ASSERT returns from this function, which keeps nomes[i] below in range and avoids a run
        // of follow-on failures once the sequence is out of step. The caller carries on
        // regardless.
        ASSERT_LT(i, nomes.size()) << "falta " << e.nome << " em " << p_No.nome.toStdString();
        ASSERT_EQ(nomes[i], nome) << "posição " << i << " de " << p_No.nome.toStdString() << ": "
                                  << nomes.join(' ').toStdString();
        // Outside the groups an element must be a leaf; a nested element would otherwise go
        // unseen, since only direct child names are compared.
        EXPECT_TRUE(p_No.filhos[size_t(i)].filhos.empty()) << e.nome;
        ++i;
    }
    // Children left after the last row are extras, and the message lists them.
    EXPECT_EQ(i, nomes.size()) << "sobram elementos em " << p_No.nome.toStdString() << ": "
                               << nomes.mid(i).join(' ').toStdString();
}

// The table's names in order, one per row and with repeats, so the result matches a node's Nomes()
// only for tables without group rows, such as FILIACAO.
inline QStringList NomesDe(const std::vector<TElemento>& p_Tabela)
{
    QStringList n;
    for (const TElemento& e : p_Tabela)
        n << QLatin1String(e.nome);
    return n;
}

// Each group of the act: its elements in order, the act's number repeated,
// parents mother first, documents in their fixed order.
inline void ConfereGrupos(const TNo& p_Inclusao, const QString& p_Indice)
{
    QStringList filiacoes;
    for (const TNo* g : p_Inclusao.Todos("FILIACAONASCIMENTO")) {
        EXPECT_EQ(g->Nomes(), NomesDe(FILIACAO));
        EXPECT_EQ(g->Texto("INDICEREGISTRO"), p_Indice);
        filiacoes << g->Texto("INDICEFILIACAO");
    }
    // Either parent may be missing, but two of the same or the father before the mother is
    // refused.
    EXPECT_TRUE(filiacoes.isEmpty() || filiacoes == QStringList{"1"} || filiacoes == QStringList{"2"} ||
                filiacoes == (QStringList{"1", "2"}))
        << filiacoes.join(',').toStdString();
    for (const TNo* g : p_Inclusao.Todos("BENEFICIOS_PREVIDENCIARIOS")) {
        EXPECT_EQ(g->Nomes(), BENEFICIO);
        EXPECT_EQ(g->Texto("INDICEREGISTRO"), p_Indice);
    }
    // Each pair of DONO and TIPO_DOC may appear at most once and only in this order; gaps are
    // allowed.
    const QStringList ordem = {"FALECIDO RG", "FALECIDO RNE", "FALECIDO TITULO_DE_ELEITOR", "DECLARANTE RG"};
    qsizetype desde = 0;
    for (const TNo* g : p_Inclusao.Todos("DOCUMENTOS")) {
        EXPECT_EQ(g->Nomes(), DOCUMENTO);
        EXPECT_EQ(g->Texto("INDICEREGISTRO"), p_Indice);
        // Searching from desde enforces the order. "FALECIDO RG" then "DECLARANTE RG" gives k = 0
        // and then 3, which passes; reversed, the second search starts at 4, finds nothing and
        // returns -1, which is below desde and fails.
        const qsizetype k = ordem.indexOf(g->Texto("DONO") + " " + g->Texto("TIPO_DOC"), desde);
        EXPECT_GE(k, desde) << (g->Texto("DONO") + " " + g->Texto("TIPO_DOC")).toStdString();
        desde = k + 1;
    }
}

// The whole file: the declaration, the head, then one movement per act in
// the order births, marriages, deaths, each holding its one inclusion, the
// acts numbered 1, 2, 3 ... and every group repeating its act's number.
inline TLeitura ConfereDocumento(const QString& p_Arquivo, const QString& p_CNS)
{
    TLeitura l;
    QFile f(p_Arquivo);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << p_Arquivo.toStdString();
    // If the file did not open, no bytes are read, and the parse reports a further failure instead
    // of crashing.
    l.raiz = LeArvore(f.readAll(), l.versao, l.codificacao);
    EXPECT_EQ(l.versao, "1.0");
    EXPECT_EQ(l.codificacao, "UTF-8");
    EXPECT_EQ(l.raiz.nome, "CARGAREGISTROS");
    const QStringList nomes = l.raiz.Nomes();
    EXPECT_EQ(nomes.mid(0, 3), (QStringList{"VERSAO", "ACAO", "CNS"}));
    // The three head elements are indexed directly below, so a shorter list must stop here; the
    // failure is already recorded above. ASSERT is not usable in this function because it returns
    // a value.
    if (nomes.size() < 3)
        return l;
    EXPECT_EQ(l.raiz.filhos[0].texto, "2.7");
    EXPECT_EQ(l.raiz.filhos[1].texto, "CARGA");
    EXPECT_EQ(l.raiz.filhos[2].texto, p_CNS);
    struct TTipo {
        const char* movimento;
        const char* inclusao;
        const std::vector<TElemento>* tabela;
    };
    // The position in this array is also the required order of the act types, as the comparison
    // with tipoAnterior uses it.
    const TTipo tipos[] = {{"MOVIMENTONASCIMENTOTN", "REGISTRONASCIMENTOINCLUSAO", &NASCIMENTO},
                           {"MOVIMENTOCASAMENTOTC", "REGISTROCASAMENTOINCLUSAO", &CASAMENTO},
                           {"MOVIMENTOOBITOTO", "REGISTROOBITOINCLUSAO", &OBITO}};
    int tipoAnterior = 0;
    for (size_t i = 3; i < l.raiz.filhos.size(); ++i) {
        const TNo& m = l.raiz.filhos[i];
        // The three head elements occupy positions 0 to 2, so the movement at position 3 is act 1
        // and the one at position 7 is act 5. Numbering runs on across the types and also counts
        // movements skipped after a failure.
        const QString indice = QString::number(i - 2);
        SCOPED_TRACE("ato " + indice.toStdString());
        int t = 0;
        // Ends with t = 3 when no type matches, which must be caught before tipos[t] is used.
        while (t < 3 && m.nome != QLatin1String(tipos[t].movimento))
            ++t;
        if (t == 3) {
            ADD_FAILURE() << "movimento desconhecido " << m.nome.toStdString();
            continue;
        }
        // Equal types may follow one another; only a step back fails. A birth (0) after a death
        // (2) is reported, while a death after a birth with no marriage between them passes.
        EXPECT_GE(t, tipoAnterior) << "fora da ordem nascimentos, casamentos, óbitos";
        tipoAnterior = t;
        EXPECT_EQ(m.Nomes(), QStringList{QLatin1String(tipos[t].inclusao)});
        // Without exactly one child there is no clear inclusion to examine, so the act is left out
        // of atos and the loop goes on to the next one.
        if (m.filhos.size() != 1)
            continue;
        const TNo& inclusao = m.filhos.front();
        ConfereOrdem(inclusao, *tipos[t].tabela);
        EXPECT_EQ(inclusao.Texto("INDICEREGISTRO"), indice);
        ConfereGrupos(inclusao, indice);
        l.atos.push_back({m.nome, inclusao});
    }
    return l;
}

// Every element of the act against its rule over the record's field.
template <class T>
void ConfereValores(const TNo& p_No, const std::vector<TElemento>& p_Tabela, const T& p_Registro,
                    const std::vector<TCampoCRC<T>>& p_Campos, bool p_Pai = false)
{
    for (const TElemento& e : p_Tabela) {
        // These rows have no plain field value behind them: the numbers and the groups are checked
        // while the document is read.
        if (e.regra == R::Grupo || e.regra == R::Indice || e.regra == R::Filiacao)
            continue;
        QString campo = QLatin1String(e.campo);
        // FILIACAO names only the mother's fields, so the father's are derived: "CPF_MAE" becomes
        // "CPF_PAI". Pass p_Pai only with that table; in OBITO it would turn NOME_MAE into
        // NOME_PAI and compare the wrong parent.
        if (p_Pai)
            campo.replace("_MAE", "_PAI");
        // A row without a field name skips the lookup, which would otherwise report an unknown
        // field.
        const QString fonte = campo.isEmpty() ? QString() : ValorDoCampo(p_Registro, p_Campos, campo);
        // Texto also demands that the element occur exactly once, so a missing element fails even
        // where the expected text is empty.
        EXPECT_EQ(p_No.Texto(e.nome), AplicaRegra(fonte, e.regra, e.n)) << e.nome << " de " << e.campo;
    }
}

// A schema made from the tables above, for xmllint.
inline QByteArray EsquemaDasTabelas()
{
    // All the lambdas below append to this one string, so the order of the calls is the order of
    // the schema.
    QString x;
    // With no minOccurs the element is mandatory, but xs:string accepts empty content, matching a
    // layout where empty values still have their element. Names go in unescaped and must be plain
    // XML names.
    const auto folha = [&](const QString& p_Nome, const QString& p_Tipo = "xs:string") {
        x += "<xs:element name=\"" + p_Nome + "\" type=\"" + p_Tipo + "\"/>";
    };
    // The group may be absent or repeat up to p_Max times; inside it each child is required, in
    // the given order.
    const auto grupo = [&](const QString& p_Nome, int p_Max, const QStringList& p_Filhos) {
        x += "<xs:element name=\"" + p_Nome + "\" minOccurs=\"0\" maxOccurs=\"" + QString::number(p_Max) +
             "\"><xs:complexType><xs:sequence>";
        for (const QString& f : p_Filhos)
            folha(f, f == "INDICEREGISTRO" ? "xs:positiveInteger" : "xs:string");
        x += "</xs:sequence></xs:complexType></xs:element>";
    };
    const auto inclusao = [&](const char* p_Movimento, const char* p_Inclusao, const std::vector<TElemento>& t) {
        x += QString("<xs:element name=\"%1\" minOccurs=\"0\" maxOccurs=\"unbounded\"><xs:complexType><xs:sequence>"
                     "<xs:element name=\"%2\"><xs:complexType><xs:sequence>")
                 .arg(p_Movimento, p_Inclusao);
        for (size_t i = 0; i < t.size(); ++i) {
            if (t[i].regra != R::Grupo) {
                folha(t[i].nome, t[i].regra == R::Indice ? "xs:positiveInteger" : "xs:string");
                continue;
            }
            // Adjacent rows of the same name are merged into one declaration with their limits
            // summed: four DOCUMENTOS rows of 1 give maxOccurs 4. Declared separately, optional
            // neighbours of one name would be ambiguous, which XML Schema forbids.
            int max = 0;
            size_t j = i;
            for (; j < t.size() && QLatin1String(t[j].nome) == QLatin1String(t[i].nome); ++j)
                max += t[j].n;
            const QString nome = t[i].nome;
            // Any other group name falls through to BENEFICIO, so a new kind of group in the
            // tables needs its own branch here.
            grupo(nome, max,
                  nome == "FILIACAONASCIMENTO" ? NomesDe(FILIACAO)
                  : nome == "DOCUMENTOS"       ? DOCUMENTO
                                               : BENEFICIO);
            // j is the first row after the merged run; the loop's ++i then lands on it.
            i = j - 1;
        }
        x += "</xs:sequence></xs:complexType></xs:element></xs:sequence></xs:complexType></xs:element>";
    };
    x += "<?xml version=\"1.0\"?><xs:schema xmlns:xs=\"http://www.w3.org/2001/XMLSchema\">"
         "<xs:element name=\"CARGAREGISTROS\"><xs:complexType><xs:sequence>"
         "<xs:element name=\"VERSAO\" type=\"xs:string\" fixed=\"2.7\"/>"
         "<xs:element name=\"ACAO\" type=\"xs:string\" fixed=\"CARGA\"/>";
    folha("CNS");
    // The sequence fixes births, marriages, deaths, with any number of each. The schema asks only
    // for a positive integer as the act's number; that the numbers run 1, 2, 3 is left to
    // ConfereDocumento.
    inclusao("MOVIMENTONASCIMENTOTN", "REGISTRONASCIMENTOINCLUSAO", NASCIMENTO);
    inclusao("MOVIMENTOCASAMENTOTC", "REGISTROCASAMENTOINCLUSAO", CASAMENTO);
    inclusao("MOVIMENTOOBITOTO", "REGISTROOBITOINCLUSAO", OBITO);
    x += "</xs:sequence></xs:complexType></xs:element></xs:schema>";
    // The declaration names no encoding, and XML then defaults to UTF-8, so the bytes must be
    // produced as such.
    return x.toUtf8();
}

}  // namespace LeituraCargaCRC
