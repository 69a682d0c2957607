#pragma once
// Reads the office record (row 1), its city and its logos for the company data.
#include "shell/empresa/InfoEmpresa.h"

TRegistroEmpresa CarregaRegistroEmpresa();

// The office lines of the support e-mail, from the company data loaded.
struct TDadosEmpresaSuporte;
TDadosEmpresaSuporte DadosEmpresaSuporte();
