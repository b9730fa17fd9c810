// One directional light plus ambient. _LightMul brightens (hurt flash), _Alpha
// fades, and a rim of _OutlineColor marks a selected character while _Outline > 0.
uniform sampler2D _MainTex;
uniform vec4 _Color;
uniform float _Alpha;
uniform float _LightMul;
uniform float _Outline;
uniform vec4 _OutlineColor;
uniform vec4 _LightDir;    // direction the light travels, world space
uniform vec4 _LightColor;  // rgb x intensity
uniform vec4 _Ambient;
uniform vec4 _WorldSpaceCameraPos;
in vec3 v_normal;
in vec3 v_world;
in vec2 v_uv;
in vec4 v_color;
out vec4 o_color;
void main() {
    vec3 n = normalize(v_normal);
    if (!gl_FrontFacing) n = -n;
#ifdef WHITE_MAIN_TEX
    vec4 albedo = _Color * v_color;  // the renderer's variant for an untextured material
#else
    vec4 albedo = texture(_MainTex, v_uv) * _Color * v_color;
#endif
    float diffuse = max(dot(n, -normalize(_LightDir.xyz)), 0.0);
    vec3 lit = albedo.rgb * (_Ambient.rgb + _LightColor.rgb * diffuse) * _LightMul;
    vec3 view = normalize(_WorldSpaceCameraPos.xyz - v_world);
    float rim = 1.0 - max(dot(n, view), 0.0);
    float edge = step(1e-6, _Outline) * smoothstep(0.55, 0.85, rim) * _OutlineColor.a;
    o_color = vec4(mix(lit, _OutlineColor.rgb, edge), albedo.a * _Alpha);
}
