// The marriage certificate file for the CRC site, read back by a parser
// that is not the writer (pugixml over the file's bytes as Latin-1): every
// element in its order with its value, the bytes themselves, the file's
// place and name, and the registry number built and stored first.
#include "core/system/Mensagem.h"
#include "tests/documents/LeituraArquivos.h"
#include "tests/marriage/documentos/DocumentosCasamentoTeste.h"

#include <QDir>

#include <pugixml.hpp>

#include <gtest/gtest.h>

namespace {

using TCampos = std::vector<std::pair<QString, QString>>;

// Every leaf element of the file in its order, by its path below the root's
// parent, with its text.
TCampos Campos(const QByteArray& p_Bytes)
{
    TCampos campos;
    pugi::xml_document doc;
    // parse_ws_pcdata keeps text made only of blanks, without which the single space expected in
    // the bride's zona_secao would read as empty. The encoding is imposed here and not left to
    // detection, and pugixml hands names and values back as UTF-8.
    const pugi::xml_parse_result lido =
        doc.load_buffer(p_Bytes.constData(), size_t(p_Bytes.size()), pugi::parse_default | pugi::parse_ws_pcdata, pugi::encoding_latin1);
    EXPECT_TRUE(lido) << lido.description();
    // The function calls itself through the captured reference, which a plain auto lambda could
    // not do. Each level adds its name to the path: "certidao", then "certidao/emissao", and so
    // on.
    std::function<void(pugi::xml_node, const QString&)> visita = [&](pugi::xml_node n, const QString& p_Caminho) {
        const QString caminho = (p_Caminho.isEmpty() ? QString() : p_Caminho + '/') + QString::fromUtf8(n.name());
        bool folha = true;
        for (pugi::xml_node c : n.children()) {
            // Text between elements is not a child element, so it must not stop its parent from
            // counting as a leaf.
            if (c.type() != pugi::node_element)
                continue;
            folha = false;
            visita(c, caminho);
        }
        // An element with nothing inside still yields an entry with an empty text, so missing and
        // empty elements can be told apart.
        if (folha)
            campos.emplace_back(caminho, QString::fromUtf8(n.child_value()));
    };
    visita(doc.document_element(), QString());
    return campos;
}

// Returns the first match only, so for a repeated path, such as the fields of several documents,
// the list itself has to be compared. A missing path marks the test as failed but does not stop
// it, and the empty result lets the remaining fields be checked.
QString Valor(const TCampos& p_Campos, const QString& p_Caminho)
{
    for (const auto& [caminho, valor] : p_Campos)
        if (caminho == p_Caminho)
            return valor;
    ADD_FAILURE() << "sem " << p_Caminho.toStdString();
    return QString();
}

// R1 and R2 are built from this prefix, so it has to be defined before them.
const QString E = "certidao/emissao/";
const QString R1 = E + "anotacoes_cadastro/registrados/registrado_1/";
const QString R2 = E + "anotacoes_cadastro/registrados/registrado_2/";

class CertidaoCRCCasamento : public TTesteDocumentosCasamento {
protected:
    // Ends in a slash, so the tests append a file name directly.
    QString Pasta() const { return PastaPrograma() + "CRC/CERTIDAO/CASAMENTO/"; }
    // Generates the file of one process and reads it back from disk, so the checks see what was
    // written and not what was meant. The path is handed out only to a caller that asks for it.
    QByteArray Gera(int p_Processo, QString* p_Caminho = nullptr)
    {
        const QString caminho = TCasamentoCTR::GeraXMLCasamento_CRC(p_Processo);
        // An empty path means that nothing was generated, and the messages shown meanwhile are
        // printed as the likely reason.
        EXPECT_FALSE(caminho.isEmpty()) << Mensagens().join("|").toStdString();
        if (p_Caminho)
            *p_Caminho = caminho;
        return LeituraArquivos::CertidaoCRCEmUmaLinha(caminho);
    }
};

TEST_F(CertidaoCRCCasamento, ArquivoDeUmCasamentoCivilElementoAElemento)
{
    Entrada(1);
    // Drops whatever Entrada may have recorded, so the single message counted below comes from the
    // generation.
    Gravador().Limpa();
    QString caminho;
    const QByteArray bytes = Gera(1, &caminho);
    // The file is named after the names before the marriage: the bride appears as ANA SOUZA here,
    // although the certificate gives her new name as second registered person.
    EXPECT_EQ(caminho, Pasta() + "JOÃO D'ÁVILA_ANA SOUZA.XML");
    ASSERT_EQ(Gravador().mensagens.size(), 1);
    EXPECT_EQ(Gravador().mensagens.last().texto,
              "Arquivo XML gerado com sucesso.\r\n" + Pasta() + "\r\nJOÃO D'ÁVILA_ANA SOUZA.XML");
    EXPECT_EQ(Gravador().mensagens.last().flags, MSG_INFORMACAO);
    EXPECT_EQ(Gravador().mensagens.last().caminhoArquivo, Pasta());

    // One line of Latin-1 ended by CR LF, every element with both its tags.
    EXPECT_TRUE(bytes.startsWith("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><certidao><numero_cnj>123456"
                                 "</numero_cnj><emissao><qtd_averbacoes>0</qtd_averbacoes><nome_registrado_1>JO\xC3"
                                 "O D'\xC1VILA</nome_registrado_1>"));
    // An element without content keeps an opening and a closing tag, as motivo_rejeicao shows, and
    // the only line break comes after the root is closed.
    EXPECT_TRUE(bytes.endsWith("</registrado_2></registrados></anotacoes_cadastro></emissao><rejeicao>"
                               "<motivo_rejeicao></motivo_rejeicao></rejeicao></certidao>\r\n"));
    EXPECT_EQ(bytes.count('\n'), 1);
    EXPECT_EQ(bytes.count('\r'), 1);
    EXPECT_FALSE(bytes.contains("/>"));
    // In Latin-1 each accented letter is one byte, here C7 and C3 for Ç and Ã.
    EXPECT_TRUE(bytes.contains("<cpf_registrado_2>SEM INFORMA\xC7\xC3O</cpf_registrado_2>"));
    EXPECT_FALSE(bytes.contains("\xC3\x83"));  // no Ã in UTF-8

    // Read from the table after the generation, which is what shows that the number was stored
    // there and not just written to the file.
    const QString matricula = Escalar("SELECT MATRICULA FROM CASAMENTO WHERE PROCESSO = 1").toString();
    ASSERT_EQ(matricula.size(), 32);
    // Position 14 counted from 0 is the fifteenth character. It is 2 for this book B, and the next
    // test shows 3 for the auxiliary book.
    EXPECT_EQ(matricula.mid(14, 1), "2");
    // The order is part of the check, because the six fields of a document repeat under the same
    // path for each of the groom's five documents and only their position tells them apart. The
    // bride has none, so her documentos element is itself a leaf. Her zona_secao is one space, the
    // separator between two empty parts, where the groom has "012 0034".
    const TCampos esperado = {
        {"certidao/numero_cnj", "123456"},
        {E + "qtd_averbacoes", "0"},
        {E + "nome_registrado_1", "JOÃO D'ÁVILA"},
        {E + "nome_registrado_2", "ANA SOUZA D'ÁVILA"},
        {E + "cpf_registrado_1", "11144477735"},
        {E + "cpf_registrado_2", "SEM INFORMAÇÃO"},
        {E + "matricula", matricula},
        {E + "nomes_datas_locais",
         "JOÃO D'ÁVILA, nascido aos 15/03/1990, natural de RECIFE/PE, nacionalidade BRASILEIRA, filho de PEDRO "
         "D'ÁVILA (falecido em 02/01/2020) e de MARIA D'ÁVILA; e ANA SOUZA, nascida aos 20/07/1992, natural de "
         "BELÉM/PA, nacionalidade PORTUGUESA, filha de RITA SOUZA (falecida)"},
        {E + "data_registro_extenso", "Dez de Maio de Dois Mil e Vinte e Seis"},
        {E + "data_registro", "10/05/2026"},
        {E + "regime_bens", "COMUNHÃO PARCIAL DE BENS"},
        {E + "novos_nomes", "ANA SOUZA D'ÁVILA"},
        {E + "observacoes_averbacoes", "Certidão extraída do livro B-3, Fls 12, Termo 45. "},
        {R1 + "cep_res", "13010000"},
        {R1 + "grupo_sanguineo", "O+"},
        {R1 + "titulo_eleitor/numero", "123456789012"},
        {R1 + "titulo_eleitor/zona_secao", "012 0034"},
        {R1 + "titulo_eleitor/uf", "SP"},
        {R1 + "titulo_eleitor/municipio", "CAMPINAS"},
        {R1 + "documentos/documento/tipo_doc", "RG"},
        {R1 + "documentos/documento/numero", "123456"},
        {R1 + "documentos/documento/data_emissao", "06/05/2010"},
        {R1 + "documentos/documento/orgao_emissor", "SSP"},
        {R1 + "documentos/documento/uf_emissao", "SP"},
        {R1 + "documentos/documento/data_validade", ""},
        {R1 + "documentos/documento/tipo_doc", "PIS"},
        {R1 + "documentos/documento/numero", "12345678901"},
        {R1 + "documentos/documento/data_emissao", ""},
        {R1 + "documentos/documento/orgao_emissor", ""},
        {R1 + "documentos/documento/uf_emissao", ""},
        {R1 + "documentos/documento/data_validade", ""},
        {R1 + "documentos/documento/tipo_doc", "PASSAPORTE"},
        {R1 + "documentos/documento/numero", "FX123456"},
        {R1 + "documentos/documento/data_emissao", "06/05/2021"},
        {R1 + "documentos/documento/orgao_emissor", "POLÍCIA FEDERAL"},
        {R1 + "documentos/documento/uf_emissao", ""},
        {R1 + "documentos/documento/data_validade", ""},
        {R1 + "documentos/documento/tipo_doc", "CARTÃO NACIONAL DE SAÚDE"},
        {R1 + "documentos/documento/numero", "898001160660001"},
        {R1 + "documentos/documento/data_emissao", ""},
        {R1 + "documentos/documento/orgao_emissor", "MIN. DA SAÚDE"},
        {R1 + "documentos/documento/uf_emissao", ""},
        {R1 + "documentos/documento/data_validade", ""},
        {R1 + "documentos/documento/tipo_doc", "CNH"},
        {R1 + "documentos/documento/numero", "12345678901"},
        {R1 + "documentos/documento/data_emissao", "01/01/2015"},
        {R1 + "documentos/documento/orgao_emissor", "DETRAN"},
        {R1 + "documentos/documento/uf_emissao", "SP"},
        {R1 + "documentos/documento/data_validade", "01/01/2030"},
        // The bride: blood group "NI", no voter card, no document.
        {R2 + "cep_res", "13020000"},
        {R2 + "grupo_sanguineo", ""},
        {R2 + "titulo_eleitor/numero", ""},
        {R2 + "titulo_eleitor/zona_secao", " "},
        {R2 + "titulo_eleitor/uf", ""},
        {R2 + "titulo_eleitor/municipio", ""},
        {R2 + "documentos", ""},
        {"certidao/rejeicao/motivo_rejeicao", ""},
    };
    const TCampos lidos = Campos(bytes);
    // Stops on a different count, since the loop below reads both lists with the same index.
    ASSERT_EQ(lidos.size(), esperado.size());
    for (size_t i = 0; i < esperado.size(); ++i) {
        EXPECT_EQ(lidos[i].first, esperado[i].first) << i;
        EXPECT_EQ(lidos[i].second, esperado[i].second) << esperado[i].first.toStdString();
    }

    // A second file for the same couple never replaces the first.
    QString segundo;
    Gera(1, &segundo);
    EXPECT_EQ(segundo, Pasta() + "JOÃO D'ÁVILA_ANA SOUZA_2.XML");
    // The first file is read again after the second generation and must still hold the same bytes.
    EXPECT_EQ(Bytes(caminho), bytes);
}

// Each process carries its own variation of the same entry, and only the fields it affects are
// compared. The entry number tells them apart as well: process 1 has Termo 45 and process 5 has
// Termo 49.
TEST_F(CertidaoCRCCasamento, CasosDosGenerosTituloUniaoLivroEAverbacoes)
{
    for (int p = 1; p <= 5; ++p)
        Entrada(p);
    // Swapping the sexes shows that the wording follows SEXO and not the table: the person in
    // NOIVO becomes "nascida" and "filha", the one in NOIVA "nascido" and "filho".
    Sql("UPDATE NOIVO SET SEXO = 'F' WHERE CODNOIVO = 1");
    // The father's name holds an ampersand and angle brackets, which would break the file if they
    // were written as they are.
    Sql("UPDATE NOIVA SET SEXO = 'M', TITULOELEITORAL = '998877665544', TITULOELEIT_ZONA = '012', "
        "TITULOELEIT_SECAO = '0034', CODCIDADE_TITULO = 12, NOMEPAI = 'LUIZ & <FILHOS>' WHERE CODNOIVA = 1");
    // A stable union of 2026 in Livro B, known since March 2015.
    const QString uniao = "TIPOCASAMENTO = 'U', CODJUIZ = 4, NUMEROAUTOS = '0001234-56.2025', DATAPROLATADAUE = "
                          "'2025-11-03', DATAJULGADOUE = '2025-12-01', MESINICIOUE = 3, ANOINICIOUE = 2015, "
                          "OBSERVACAO = ' Conversão pedida pelos dois. '";
    // B0 leads to "livro B-3" and B1 to "B-AUX-3". A day of 0 means that it is unknown, so the
    // text says "MARÇO de 2015", while 12 gives "12 de MARÇO de 2015".
    Sql("UPDATE CASAMENTO SET " + uniao + ", LETRA_LIVRO = 'B0', DIAINICIOUE = 0 WHERE PROCESSO = 2");
    Sql("UPDATE CASAMENTO SET " + uniao + ", LETRA_LIVRO = 'B1', DIAINICIOUE = 12 WHERE PROCESSO = 3");
    // A religious marriage in the auxiliary book. With process 3, a union in the same book, it
    // shows that the letter decides the digit and the name of the book, since the union in B0 gets
    // those of book B.
    Sql("UPDATE CASAMENTO SET TIPOCASAMENTO = 'R', LETRA_LIVRO = 'B1' WHERE PROCESSO = 4");
    // Both entries are counted in qtd_averbacoes, but only the text of the second, marked S, is
    // printed. It is numbered 1, so the numbering follows what is printed and not the stored
    // order.
    Averbacao(5, 1, "2026-06-01", "N", "Primeira, à margem.");
    Averbacao(5, 2, "2026-06-02", "S", "Averbo o divórcio.");
    // The break inside the observation must come back as CR LF.
    Sql("UPDATE CASAMENTO SET OBSERVACAO = 'Nota' || ASCII_CHAR(13) || ASCII_CHAR(10) || 'em duas linhas' WHERE "
        "PROCESSO = 5");
    // Shared by the two unions and cut off just before the start date, the one part in which they
    // differ. The blanks around the stored observation do not appear in the result.
    const QString sentenca =
        "Registro da Conversão da União Estável em Casamento conforme sentença proferida em 03/11/2025, pelo Dr. "
        "HELENA PRADO, MM. Juiz de Direito da 2ª VARA DA FAMÍLIA, que transitou em julgado em 01/12/2025, extraída "
        "dos autos nº 0001234-56.2025 de Procedimento do Juizado Especial Cível. União Estável iniciada em ";

    const struct {
        const char* caso;
        int processo;
        QString digito;
        std::vector<std::pair<QString, QString>> campos;
    } casos[] = {
        {"primeira parte F, segunda M; zona e seção da segunda; texto escapado", 1, "2",
         {{E + "nomes_datas_locais",
           "JOÃO D'ÁVILA, nascida aos 15/03/1990, natural de RECIFE/PE, nacionalidade BRASILEIRA, filha de PEDRO "
           "D'ÁVILA (falecido em 02/01/2020) e de MARIA D'ÁVILA; e ANA SOUZA, nascido aos 20/07/1992, natural de "
           "BELÉM/PA, nacionalidade PORTUGUESA, filho de LUIZ & <FILHOS> e de RITA SOUZA (falecida)"},
          {R2 + "titulo_eleitor/numero", "998877665544"},
          {R2 + "titulo_eleitor/zona_secao", "012 0034"},
          {R2 + "titulo_eleitor/uf", "PE"},
          {R2 + "titulo_eleitor/municipio", "RECIFE"}}},
        {"união estável no livro B, início por mês e ano", 2, "2",
         {{E + "observacoes_averbacoes", "Conversão pedida pelos dois. Certidão extraída do livro B-3, Fls 12, Termo "
                                         "46. " + sentenca + "MARÇO de 2015. "}}},
        {"união estável no livro B-Auxiliar, início com o dia", 3, "3",
         {{E + "observacoes_averbacoes", "Conversão pedida pelos dois. Certidão extraída do livro B-AUX-3, Fls 12, "
                                         "Termo 47. " + sentenca + "12 de MARÇO de 2015. "}}},
        {"religioso no livro B-Auxiliar", 4, "3",
         {{E + "observacoes_averbacoes", "Certidão extraída do livro B-AUX-3, Fls 12, Termo 48. "}}},
        {"duas averbações, uma só à margem", 5, "2",
         {{E + "qtd_averbacoes", "2"},
          {E + "observacoes_averbacoes",
           "Nota\r\nem duas linhas Certidão extraída do livro B-3, Fls 12, Termo 49. Averbação(ões): \r\nNº 1 - "
           "Averbo o divórcio. "
           "Campinas/SP, 02/06/2026.\r\n  A presente certidão envolve elementos de averbação à margem do termo."}}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        const QByteArray bytes = Gera(c.processo);
        const TCampos lidos = Campos(bytes);
        for (const auto& [caminho, valor] : c.campos)
            EXPECT_EQ(Valor(lidos, caminho), valor) << caminho.toStdString();
        // Read after the file is made, so that the number in the certificate is compared with the
        // one stored for this process.
        const QString matricula =
            Escalar(QString("SELECT MATRICULA FROM CASAMENTO WHERE PROCESSO = %1").arg(c.processo)).toString();
        EXPECT_EQ(Valor(lidos, E + "matricula"), matricula);
        EXPECT_EQ(matricula.mid(14, 1), c.digito);
        // The parser has already turned the escapes back into characters, so only the raw bytes
        // can show that they were written.
        if (c.processo == 1) {
            EXPECT_TRUE(bytes.contains("LUIZ &amp; &lt;FILHOS&gt;"));
        }
    }
}

// No process 42 was entered. The generation must answer with an empty path and one message, and
// leave no file behind.
TEST_F(CertidaoCRCCasamento, ProcessoQueNaoExisteNaoGeraArquivo)
{
    Gravador().Limpa();
    EXPECT_TRUE(TCasamentoCTR::GeraXMLCasamento_CRC(42).isEmpty());
    EXPECT_EQ(Mensagens(), QStringList({"Registro de casamento não localizado."}));
    EXPECT_TRUE(QDir(Pasta()).isEmpty());
}

}  // namespace
