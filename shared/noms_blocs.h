#pragma once
// Names of the shared blocks and of the registry mutex, as every program asks for them.

constexpr const char* nom_bloc_3d = "Tandoril 3D";
constexpr const char* nom_bloc_boites = "Tandoril Boxes";
constexpr const char* nom_bloc_videos = "Tandoril Videos";
constexpr const char* nom_bloc_echange = "Tandoril Exchange";
constexpr const char* nom_mutex_registre = "Dor32Mutex";
