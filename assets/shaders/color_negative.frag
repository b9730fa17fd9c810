// Inverts the image by _M (0: unchanged, 1: negative).
uniform sampler2D _MainTex;
uniform float _M;
in vec2 v_uv;
out vec4 o_color;
void main() {
    vec4 c = texture(_MainTex, v_uv);
    o_color = vec4(mix(c.rgb, vec3(1.0) - c.rgb, _M), c.a);
}
