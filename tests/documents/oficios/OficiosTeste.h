/*
 * Builds valid records for the letter tests and saves them, returning their keys. Each builder
 * fills in the required fields, sets the key to -1 so that the save assigns it, and goes through
 * Salva, which queues and runs the shared script. A correspondent and a model must exist before a
 * sent letter, and a correspondent before a received one. The fixed dates assume that DefineHoje
 * was called with 15 May 2024 or later.
 */
#pragma once
// Correspondents, models and letters for the tests of the letter forms and
// documents, saved through the one road; and "today" set on the program's
// clock and the server's date together.
#include "core/data/Model.h"
#include "core/data/RelogioPrograma.h"
#include "core/state/InfoConexao.h"
#include "documents/oficios/ModeloOficioCTR.h"
#include "documents/oficios/Oficio_EnvCTR.h"
#include "documents/oficios/Oficio_RecCTR.h"
#include "documents/oficios/Oficio_rem_destCTR.h"

#include <QDate>
#include <QDateTime>

#include <gtest/gtest.h>

namespace OficiosTeste {

inline TDateTime D(int d, int m, int a)
{
    return TDateTime::DeData(QDate(a, m, d));
}

inline void DefineHoje(const QDate& p_Dia)
{
    // The offset aims at noon, so the program's clock stays on the chosen day for twelve hours of
    // running.
    RelogioPrograma::DefineDiferencaMs(QDateTime::currentDateTime().msecsTo(QDateTime(p_Dia, QTime(12, 0))));
    TInfoConexao::DataServidor = TDateTime::DeData(p_Dia);
}

inline void VoltaRelogio()
{
    RelogioPrograma::DefineDiferencaMs(0);
}

inline bool Salva(TModel& p_Objeto)
{
    TModel::InicializaScript();
    if (!TModel::Inserir(p_Objeto)) {
        // Drops whatever a refused insertion had queued, so that the next save starts clean.
        TModel::InicializaScript();
        return false;
    }
    return TModel::GravaScriptNoBanco();
}

inline int Correspondente(const QString& p_Nome, int p_CodCidade = 1)
{
    auto rd = TOficio_rem_destCTR::NovoRegistro();
    rd->ID_OFICIO_RD = -1;
    rd->NOME = p_Nome;
    rd->ENDERECO = QStringLiteral("RUA DAS FLORES");
    rd->NUMPREDIO = QStringLiteral("120");
    rd->COMPLEMENTO = QStringLiteral("SALA 3");
    rd->BAIRRO = QStringLiteral("CENTRO");
    rd->CEP = QStringLiteral("79800000");
    rd->CODCIDADE = p_CodCidade;
    EXPECT_TRUE(Salva(*rd));
    return rd->ID_OFICIO_RD;
}

inline int Modelo(const QString& p_Arquivo = QStringLiteral("OFICIO_PADRAO.DOT"))
{
    auto m = TModeloOficioCTR::NovoRegistro();
    m->ID_MODELO_OFIC = -1;
    m->DESCRICAO = QStringLiteral("OFÍCIO PADRÃO");
    m->ARQUIVO = p_Arquivo;
    EXPECT_TRUE(Salva(*m));
    return m->ID_MODELO_OFIC;
}

inline int Enviado(int p_Destinatario, int p_Modelo, TDateTime p_Data = D(10, 5, 2024))
{
    auto o = TOficio_EnvCTR::NovoRegistro();
    o->ID_OFICIO_ENV = -1;
    o->DATA = p_Data;
    o->ASSUNTO = QStringLiteral("PEDIDO DE CERTIDÃO");
    o->CODESCREVENTE = 3;
    o->ID_OFICIO_RD = p_Destinatario;
    o->ID_MODELO_OFIC = p_Modelo;
    o->TIPOREG = QStringLiteral("*");
    EXPECT_TRUE(Salva(*o));
    return o->ID_OFICIO_ENV;
}

// Returns the letter unsaved so that a test can change fields first; as built, its dates satisfy
// the save rules.
inline std::unique_ptr<TOficio_RecCTR> NovoRecebido(int p_Remetente, const QString& p_Numero)
{
    auto r = TOficio_RecCTR::NovoRegistro();
    r->ID_OFICIO_REC = -1;
    r->DATA = D(10, 5, 2024);
    r->DATA_RECEBIDO = D(15, 5, 2024);
    r->DATA_PRAZO = D(20, 5, 2024);
    r->NUM_OFICIO_TERC = p_Numero;
    r->ASSUNTO = QStringLiteral("SOLICITAÇÃO DE CERTIDÃO");
    r->CODESCREVENTE = 3;
    r->ID_OFICIO_RD = p_Remetente;
    return r;
}

inline int Recebido(int p_Remetente, const QString& p_Numero)
{
    auto r = NovoRecebido(p_Remetente, p_Numero);
    EXPECT_TRUE(Salva(*r));
    return r->ID_OFICIO_REC;
}

}  // namespace OficiosTeste
