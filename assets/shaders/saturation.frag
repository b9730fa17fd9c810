// Saturation around the luminance weighted by _R, _G, _B (0: grey, 1: unchanged).
uniform sampler2D _MainTex;
uniform float _Saturation;
uniform float _R;
uniform float _G;
uniform float _B;
in vec2 v_uv;
out vec4 o_color;
void main() {
    vec4 c = texture(_MainTex, v_uv);
    float lum = dot(c.rgb, vec3(_R, _G, _B));
    o_color = vec4(mix(vec3(lum), c.rgb, _Saturation), c.a);
}
