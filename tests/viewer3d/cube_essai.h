/*
 * Writes one cube from a single corner table and face table in three text formats. `obj` writes
 * each side as a quad with 1-based indices. `ase` and `dae` split each quad into triangles (0,1,2)
 * and (0,2,3) with 0-based indices, which keeps the winding. Each writer builds its text in a
 * string stream, writes it with `ecrit` and returns the file's path.
 */
#pragma once
// A cube from -1 to 1 on each axis, written by the tests in the three formats the
// viewer reads: OBJ (no material: the viewer's default), ASE and DAE. Faces turn
// counter-clockwise seen from outside.
#include <array>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace cube_essai {

// Corners 0 to 3 lie at z = -1 and corners 4 to 7 at z = 1, going round the square in the same
// order.
inline const std::array<std::array<int, 3>, 8> sommets{{{-1, -1, -1}, {1, -1, -1}, {1, 1, -1}, {-1, 1, -1},
                                                        {-1, -1, 1}, {1, -1, 1}, {1, 1, 1}, {-1, 1, 1}}};
// Front, back, right, left, top, bottom (0-based corners).
inline const std::array<std::array<int, 4>, 6> faces{
    {{4, 5, 6, 7}, {1, 0, 3, 2}, {5, 1, 2, 6}, {0, 4, 7, 3}, {7, 6, 2, 3}, {0, 1, 5, 4}}};

inline void ecrit(const std::filesystem::path& chemin, const std::string& texte) {
  // Binary mode, so the "\n" line ends are written as they are on every platform.
  std::ofstream(chemin, std::ios::binary) << texte;
}

inline std::filesystem::path obj(const std::filesystem::path& dossier, const std::string& nom = "cube.obj") {
  std::ostringstream s;
  s << "# cube\n";
  for (const auto& v : sommets) s << "v " << v[0] << ' ' << v[1] << ' ' << v[2] << '\n';
  // OBJ counts vertices from 1, hence the +1 on each corner.
  for (const auto& f : faces) s << "f " << f[0] + 1 << ' ' << f[1] + 1 << ' ' << f[2] + 1 << ' ' << f[3] + 1 << '\n';
  ecrit(dossier / nom, s.str());
  return dossier / nom;
}

inline std::filesystem::path ase(const std::filesystem::path& dossier) {
  std::ostringstream s;
  // One material and an identity node transform. The 12 faces are 6 quads times 2 triangles.
  s << "*3DSMAX_ASCIIEXPORT 200\n*COMMENT \"cube\"\n"
       "*SCENE {\n *SCENE_FILENAME \"cube.max\"\n *SCENE_FIRSTFRAME 0\n *SCENE_LASTFRAME 100\n"
       " *SCENE_FRAMESPEED 30\n *SCENE_TICKSPERFRAME 160\n}\n"
       "*MATERIAL_LIST {\n *MATERIAL_COUNT 1\n *MATERIAL 0 {\n  *MATERIAL_NAME \"Gris\"\n"
       "  *MATERIAL_CLASS \"Standard\"\n  *MATERIAL_AMBIENT 0.1 0.1 0.1\n  *MATERIAL_DIFFUSE 0.8 0.8 0.8\n"
       "  *MATERIAL_SPECULAR 0.2 0.2 0.2\n  *MATERIAL_SHINE 0.25\n  *MATERIAL_SHINESTRENGTH 0.05\n"
       "  *MATERIAL_TRANSPARENCY 0\n }\n}\n"
       "*GEOMOBJECT {\n *NODE_NAME \"Cube\"\n *NODE_TM {\n  *NODE_NAME \"Cube\"\n"
       "  *TM_ROW0 1 0 0\n  *TM_ROW1 0 1 0\n  *TM_ROW2 0 0 1\n  *TM_ROW3 0 0 0\n }\n"
       " *MESH {\n  *TIMEVALUE 0\n  *MESH_NUMVERTEX 8\n  *MESH_NUMFACES 12\n  *MESH_VERTEX_LIST {\n";
  for (size_t i = 0; i < sommets.size(); ++i)
    s << "   *MESH_VERTEX " << i << '\t' << sommets[i][0] << '\t' << sommets[i][1] << '\t' << sommets[i][2] << '\n';
  s << "  }\n  *MESH_FACE_LIST {\n";
  // Numbered across all sides, so triangles run 0 to 11.
  int n = 0;
  for (size_t f = 0; f < faces.size(); ++f) {
    const auto& q = faces[f];
    // The front {4,5,6,7}, for instance, becomes (4,5,6) and (4,6,7).
    for (const auto& t : {std::array<int, 3>{q[0], q[1], q[2]}, std::array<int, 3>{q[0], q[2], q[3]}})
      s << "   *MESH_FACE " << n++ << ":  A: " << t[0] << " B: " << t[1] << " C: " << t[2]
        << " AB: 1 BC: 1 CA: 0 *MESH_SMOOTHING " << f + 1 << " *MESH_MTLID 0\n";
  }
  // The mesh refers to material 0, the "Gris" material listed above.
  s << "  }\n }\n *PROP_MOTIONBLUR 0\n *PROP_CASTSHADOW 1\n *PROP_RECVSHADOW 1\n *MATERIAL_REF 0\n}\n";
  ecrit(dossier / "cube.ase", s.str());
  return dossier / "cube.ase";
}

inline std::filesystem::path dae(const std::filesystem::path& dossier) {
  std::ostringstream s;
  // The count is 24 because there are 8 corners of 3 coordinates each.
  s << "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
       "<COLLADA xmlns=\"http://www.collada.org/2005/11/COLLADASchema\" version=\"1.4.1\">\n"
       " <asset><unit name=\"meter\" meter=\"1\"/><up_axis>Y_UP</up_axis></asset>\n"
       " <library_geometries><geometry id=\"cube\" name=\"cube\"><mesh>\n"
       "  <source id=\"cube-pos\"><float_array id=\"cube-pos-array\" count=\"24\">";
  for (const auto& v : sommets) s << v[0] << ' ' << v[1] << ' ' << v[2] << ' ';
  s << "</float_array>\n   <technique_common><accessor source=\"#cube-pos-array\" count=\"8\" stride=\"3\">"
       "<param name=\"X\" type=\"float\"/><param name=\"Y\" type=\"float\"/><param name=\"Z\" type=\"float\"/>"
       "</accessor></technique_common></source>\n"
       "  <vertices id=\"cube-vtx\"><input semantic=\"POSITION\" source=\"#cube-pos\"/></vertices>\n"
       "  <triangles count=\"12\"><input semantic=\"VERTEX\" source=\"#cube-vtx\" offset=\"0\"/><p>";
  // The same quad split as in the ASE file, indexing the 8 positions from 0.
  for (const auto& q : faces) s << q[0] << ' ' << q[1] << ' ' << q[2] << ' ' << q[0] << ' ' << q[2] << ' ' << q[3] << ' ';
  s << "</p></triangles>\n </mesh></geometry></library_geometries>\n"
       " <library_visual_scenes><visual_scene id=\"scene\"><node id=\"n\" name=\"n\">"
       "<instance_geometry url=\"#cube\"/></node></visual_scene></library_visual_scenes>\n"
       " <scene><instance_visual_scene url=\"#scene\"/></scene>\n</COLLADA>\n";
  ecrit(dossier / "cube.dae", s.str());
  return dossier / "cube.dae";
}

}  // namespace cube_essai
