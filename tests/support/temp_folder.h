#pragma once

#include "dev/temp_folder.h"
