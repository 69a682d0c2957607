#pragma once
#include "core/data/Conexao.h"
