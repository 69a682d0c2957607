#pragma once
// What the tests of the three kinds of SIRC record share: the candidate rows
// of a period loaded as the export form loads them, each record row handed
// to its kind's adder, the file written, checked by xmllint and read back
// with the test's own reader; and the walk of a kind's element table.
#include "core/data/DMClient.h"
#include "core/data/DataSetMemoria.h"
#include "sirc/movimento/DocumentoMovimentoSIRC.h"
#include "tests/documents/LeituraArquivos.h"
#include "tests/sirc/movimento/LeitorMovimentoSIRC.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <utility>
#include <vector>

namespace RegistrosSIRCTeste {

const QString CNS = QStringLiteral("063107");

// One element of a kind's table: its name and whether it is always there.
struct TElemento {
    const char* nome;
    bool sempre;
};

// The common head of every record, then the kind's own elements.
inline std::vector<TElemento> ComCabecalho(const std::vector<TElemento>& p_Elementos)
{
    std::vector<TElemento> r = {
        {"acervo", true}, {"anoRegistro", true}, {"codServentia", true}, {"dataRegistro", true},
        {"dataSentencaJudicial", false}, {"dvMatricula", true}, {"folha", true},
        {"justificativaAusenciaCamposObrigatorios", false}, {"nomeJuizJudicial", false},
        {"nomeJuizadoJudicial", false}, {"numeroLivro", true}, {"numeroProcessoJudicial", false},
        {"observacoes", true}, {"registroJudicial", true}, {"termo", true}, {"tipoLivro", true},
        {"tipoServico", true},
    };
    r.insert(r.end(), p_Elementos.begin(), p_Elementos.end());
    return r;
}

// The inserts of an averbação of motive p_MotivoV on p_Dia (its motive the
// day before, case " 0001/2026 " judged two days before), an anotação of
// motive 02 pointing to another entry the day after, and a retificação of
// case "55/2026" two days after, into an annotation table.
inline QStringList AverbacoesSIRC(const char* p_Tabela, const char* p_Chave, const char* p_Numero, int p_Cod,
                                  const QDate& p_Dia, const char* p_MotivoV)
{
    const auto dia = [&](int p_Dias) { return p_Dia.addDays(p_Dias).toString(QStringLiteral("''yyyy-MM-dd''")); };
    const QString ins = QStringLiteral("INSERT INTO %1 (%2, %3, DATAREGISTRO, AVERBACAO, TIPO_AVERB_ANOT, MOTIVO, "
                                       "DATA_MOTIVO, PROCESSOJUDICIAL, DATASENTENCAJUDICIAL, MATRICULA_REF) VALUES (%4, ")
                            .arg(QString::fromLatin1(p_Tabela), QString::fromLatin1(p_Chave), QString::fromLatin1(p_Numero))
                            .arg(p_Cod);
    return {ins + "1, " + dia(0) + ", 'Averbado.', 'V', '" + QString::fromLatin1(p_MotivoV) + "', " + dia(-1) +
                ", ' 0001/2026 ', " + dia(-2) + ", NULL)",
            ins + "2, " + dia(1) + ", 'Anotado.', 'N', '02', NULL, NULL, NULL, '06310701552026200012034000008700')",
            ins + "3, " + dia(2) + ", 'Retificado.', 'R', '04', NULL, '55/2026', NULL, NULL)"};
}

// The children of p_No follow the table's order (a name may stand twice in
// the table, as the two parents do), and every element marked always is
// there; p_Fim names the blocks allowed at the end in any order.
inline void VerificaOrdem(const TNoXml& p_No, const std::vector<TElemento>& p_Tabela,
                          const QStringList& p_Fim = {})
{
    size_t t = 0;
    std::vector<bool> visto(p_Tabela.size(), false);
    for (const TNoXml& f : p_No.filhos) {
        if (p_Fim.contains(f.nome)) {
            t = p_Tabela.size();
            continue;
        }
        while (t < p_Tabela.size() && QString::fromLatin1(p_Tabela[t].nome) != f.nome)
            ++t;
        if (t == p_Tabela.size()) {
            ADD_FAILURE() << "<" << f.nome.toStdString() << "> out of its place in <" << p_No.nome.toStdString() << ">";
            return;
        }
        visto[t++] = true;
    }
    for (size_t i = 0; i < p_Tabela.size(); ++i) {
        if (p_Tabela[i].sempre) {
            EXPECT_TRUE(visto[i]) << "<" << p_Tabela[i].nome << "> missing in <" << p_No.nome.toStdString() << ">";
        }
    }
}

// The node at a path of child names, "filiacoesNascimento[1]/nome" being
// the name in the second filiation; nullptr when absent.
inline const TNoXml* No(const TNoXml& p_Raiz, const QString& p_Caminho)
{
    const TNoXml* n = &p_Raiz;
    for (const QString& parte : p_Caminho.split('/')) {
        QString nome = parte;
        int indice = 0;
        if (parte.endsWith(']')) {
            nome = parte.section('[', 0, 0);
            indice = parte.section('[', 1).chopped(1).toInt();
        }
        const auto filhos = n->Filhos(nome);
        if (indice >= int(filhos.size()))
            return nullptr;
        n = filhos[size_t(indice)];
    }
    return n;
}

// The text of an element that must not be there.
inline const QString AUSENTE = QStringLiteral("<ausente>");

// Each path with its text (AUSENTE for an element that must not be there).
inline void VerificaTextos(const TNoXml& p_Registro, const std::vector<std::pair<const char*, QString>>& p_Textos)
{
    for (const auto& [caminho, texto] : p_Textos) {
        const TNoXml* n = No(p_Registro, QString::fromUtf8(caminho));
        if (texto == AUSENTE) {
            EXPECT_EQ(n, nullptr) << caminho << " is there";
        } else if (!n) {
            ADD_FAILURE() << caminho << " is missing";
        } else {
            EXPECT_EQ(n->texto, texto) << caminho;
        }
    }
}

// The element names of a node in order, each with its text when it has no
// children.
inline std::vector<std::pair<QString, QString>> Filhos(const TNoXml& p_No)
{
    std::vector<std::pair<QString, QString>> r;
    for (const TNoXml& f : p_No.filhos)
        r.emplace_back(f.nome, f.filhos.empty() ? f.texto : QStringLiteral("{%1}").arg(f.NomesFilhos().join(',')));
    return r;
}

// Each <p_Elemento> of p_No: a nameless parent holds exactly the elements
// of p_SemNome, any other follows the parent's table.
inline void VerificaFiliacoes(const TNoXml& p_No, const QString& p_Elemento, const std::vector<TElemento>& p_Filiacao,
                              const std::vector<std::pair<QString, QString>>& p_SemNome)
{
    for (const TNoXml* f : p_No.Filhos(p_Elemento)) {
        if (f->Texto(QStringLiteral("nomeIgnorado")) == QStringLiteral("true"))
            EXPECT_EQ(Filhos(*f), p_SemNome);
        else
            VerificaOrdem(*f, p_Filiacao);
    }
}

// The record of the file whose child <p_Elemento> (a path) has that text.
inline const TNoXml* RegistroDe(const TNoXml& p_Raiz, const QString& p_Caminho, const QString& p_Texto)
{
    for (const TNoXml& r : p_Raiz.filhos) {
        const TNoXml* n = No(r, p_Caminho);
        if (n && n->texto == p_Texto)
            return &r;
    }
    return nullptr;
}

// The file's bytes saved, checked by xmllint (well-formed, and the root of
// its kind), and read back.
inline TNoXml SalvaELe(TDocumentoMovimentoSIRC& p_Doc, const char* p_Raiz)
{
    QTemporaryDir dir;
    const QString arquivo = dir.filePath(QStringLiteral("movimento.xml"));
    EXPECT_TRUE(p_Doc.Salva(arquivo));
    const QByteArray esquema =
        QByteArrayLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                          "<xs:schema xmlns:xs=\"http://www.w3.org/2001/XMLSchema\"><xs:element name=\"") +
        p_Raiz +
        QByteArrayLiteral("\"><xs:complexType><xs:sequence><xs:any processContents=\"skip\" minOccurs=\"0\" "
                          "maxOccurs=\"unbounded\"/></xs:sequence></xs:complexType></xs:element></xs:schema>\n");
    LeituraArquivos::ValidaComXmllint(arquivo, esquema.constData(), dir.filePath(QStringLiteral("movimento.xsd")));
    QFile f(arquivo);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return LeMovimentoSIRC(f.readAll());
}

// Walks a period's rows of a candidate procedure as the export form does,
// handing each record row to p_Adiciona (which leaves the cursor on the
// record's last row).
inline void PercorreCandidatos(TDMClient& p_Cliente, const QString& p_Procedimento, const QString& p_Chave,
                               const QString& p_Operacao, const std::function<void(TDataSetMemoria&)>& p_Adiciona,
                               const QString& p_Inicio = QStringLiteral("2026-12-01"),
                               const QString& p_Fim = QStringLiteral("2026-12-31"))
{
    auto ds = p_Cliente.GetClientDataSet(QStringLiteral("SELECT * FROM ") + p_Procedimento + "('" + p_Inicio + "', '" +
                                         p_Fim + "', '" + p_Operacao + "') ORDER BY " + p_Chave + ", ORDEM_REG_AV");
    ASSERT_NE(ds, nullptr);
    for (ds->Primeiro(); !ds->Fim(); ds->Proximo()) {
        ASSERT_EQ(ds->CampoPorNome("TIPOOPERACAO").ComoTexto(), QStringLiteral("REG"));
        p_Adiciona(*ds);
    }
}

}  // namespace RegistrosSIRCTeste
